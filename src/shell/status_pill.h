#pragma once
// The status pill: the status line shown on the play screen, a small cream pill at the bottom
// centre of the play view. It shows one message at a time (a new one replaces the old), fades
// in over its first 0.12 s and out over the last 0.3 s of its time. Only the play HUD builds
// it: the replay sets the player's message aside, and no other screen shows one.

#include <string>

#include "core/geometry.h"
#include "ui/control.h"

namespace yw {

class Camera;
class Game;
struct StatusLine;

inline constexpr std::string_view STATUS_PILL = "StatusPill";
inline constexpr double STATUS_FADE_IN = 0.12;
inline constexpr double STATUS_FADE_OUT = 0.3;
inline constexpr double STATUS_TEXT_SIZE = 18.0;
// A longer message wraps inside the pill rather than running across the level.
inline constexpr double STATUS_TEXT_WIDTH = 560.0;

// What the pill shows this frame.
struct StatusPillLook {
    std::string text;  // "" when nothing is shown
    double alpha = 0.0;
    Rect box;          // canvas pixels
};

// How opaque the message is: the fade-in from its recording, the fade-out before it runs out.
double status_alpha(const StatusLine& status);

// Where the pill of a text block of `text_size` goes: centred on the play view, its bottom a
// little above the view's lower edge.
Rect status_pill_box(const Camera& camera, Vec2 text_size);

class StatusPill : public ui::Control {
public:
    explicit StatusPill(Game& game);
    StatusPillLook look() const;
    void draw(Canvas& canvas) override;

private:
    Game& game_;
};

}  // namespace yw
