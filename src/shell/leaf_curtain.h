#pragma once
// The leaf curtain between screens: four lily leaves close in from the corners, the next screen
// is built while the canvas is covered, and the leaves open again over it. While it runs the
// game node runs nothing else and swallows input, so the change can never be interrupted half
// way.

#include <array>
#include <functional>
#include <string_view>

#include "core/geometry.h"

namespace yw {

class Canvas;
class Texture;

inline constexpr double CLOSE_TIME = 0.46;
inline constexpr double HOLD_TIME = 0.08;
inline constexpr double OPEN_TIME = 0.48;
inline constexpr int LEAF_CURTAIN_LAYER = 30;
// The curtain advances by the frame time capped at this.
inline constexpr double CURTAIN_FRAME_CAP = 0.05;
inline constexpr std::string_view LEAF_PICTURE = "assets/transitions/lily_leaf.png";

enum class CurtainPhase { idle, closing, covered, holding, opening };

// One leaf as drawn: centre, side of the square picture, turn and brightness.
struct LeafPlacement {
    Vec2 center;
    double span = 0.0;
    double rotation = 0.0;
    double brightness = 1.0;
};

class LeafCurtain {
public:
    // Refused while running or without an action.
    bool begin(std::function<void()> action);
    void cancel();
    // Called with the frame time capped at 0.05 s.
    void advance(double delta);

    bool active() const { return active_; }
    bool committing() const { return committing_; }
    bool focused() const { return focused_; }
    void set_focused(bool focused) { focused_ = focused; }
    CurtainPhase phase() const { return phase_; }
    double elapsed() const { return elapsed_; }
    double coverage() const { return coverage_; }

    // The backing under the leaves: transparent until 80 % coverage, opaque when closed.
    double backing_alpha() const;
    std::array<LeafPlacement, 4> leaves(Vec2 canvas_size) const;
    // Full-canvas drawing on the curtain's layer; the leaf picture may be missing.
    void draw(Canvas& canvas, Vec2 canvas_size, const Texture* leaf) const;

private:
    std::function<void()> action_;
    bool active_ = false;
    bool committing_ = false;
    bool focused_ = true;
    CurtainPhase phase_ = CurtainPhase::idle;
    double elapsed_ = 0.0;
    double coverage_ = 0.0;
};

}  // namespace yw
