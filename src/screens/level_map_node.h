#pragma once
// One station of the level map: a round numbered plate on the painted path, with its state
// badge (a tick when cleared, a lock when locked), a ring when selected or hovered, and the
// level's difficulty moon. Pressing it selects the level; it is disabled while locked.

#include <string>

#include "ui/button.h"

namespace yw::screens {

inline constexpr Vec2 STATION_SIZE{104.0, 106.0};
inline constexpr Vec2 STATION_CENTRE{50.0, 50.0};
inline constexpr double STATION_SCALE = 0.82;

// The station's number as the map shows it: two digits, from 1.
std::string station_number(int position);

class LevelMapNode : public ui::BaseButton {
public:
    // `position`: the campaign position (its number is position + 1); `state`: "cleared",
    // "available" or "locked".
    LevelMapNode(int position, std::string state, bool selected, int rating);

    int position() const { return position_; }
    const std::string& state() const { return state_; }
    bool selected() const { return selected_; }

    void draw(Canvas& canvas) override;

private:
    int position_;
    std::string state_;
    bool selected_;
};

}  // namespace yw::screens
