#pragma once
// The program's one loop: events, the per-frame update, drawing, presenting, and the automated
// capture at the end of the frame that scheduled it. What is updated and drawn is a FrameClient,
// so the game node takes the title card's place without the loop changing.

#include <iosfwd>

#include "platform/platform.h"
#include "shell/command_line.h"

namespace yw {

class FrameClient {
public:
    virtual ~FrameClient() = default;
    // Every event, in order, before the frame's update (positions in canvas pixels).
    virtual void input(const InputEvent& event) = 0;
    // The per-frame update with the seconds since the previous frame.
    virtual void update(double delta) = 0;
    // Draws the frame; the canvas is fresh and the clear colour already chosen.
    virtual void draw(Canvas& canvas) = 0;

    // For the automated capture: which level is up, how many there are, and starting another.
    virtual int level_index() const = 0;
    virtual int level_count() const = 0;
    virtual void start_level(int index) = 0;
};

// Runs frames until the platform is asked to exit; returns its exit code. Capture lines go to
// `out`.
int run_frames(Platform& platform, FrameClient& client, const CommandLine& line, std::ostream& out);

}  // namespace yw
