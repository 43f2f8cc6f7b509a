#pragma once
// What the window shows until the game's screens are in: the night-blue ground, a few drifting
// fireflies and the title. It answers the automated capture like the game will (a level index
// per picture) and quits on a close request.

#include "app/frame_loop.h"

namespace yw {

inline constexpr int BUILT_IN_LEVELS = 28;

class TitleCard final : public FrameClient {
public:
    TitleCard(Platform& platform, int first_level);

    void input(const InputEvent& event) override;
    void update(double delta) override;
    void draw(Canvas& canvas) override;
    int level_index() const override { return level_; }
    int level_count() const override { return BUILT_IN_LEVELS; }
    void start_level(int index) override;

private:
    Platform& platform_;
    int level_;
    double time_ = 0.0;
};

}  // namespace yw
