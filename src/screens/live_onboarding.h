#pragma once
// Live coaching on the first two levels: instead of a lesson panel, a banner at the top of the
// play screen names the one next thing to do and the key for it, and a pulsing mint outline with
// a pointer marks where to do it. The step is read from the live world every frame, so the
// coaching follows the frog forward and back; it ends for good once the level is won (the
// lesson panel records that, under save_key()).

#include <optional>
#include <string>
#include <string_view>

#include "core/geometry.h"

namespace yw {
class Canvas;
class Game;
class World;
}  // namespace yw

namespace yw::screens {

// What the banner's second line asks for, and the touch-pad gesture behind it.
enum class KeyRole { move, jump, click };
enum class Gesture { right, jump, tap };

// The key text of a role: "D / →", "D + 空格", "鼠标左键" on the desktop, "右移", "右移 + 跳跃",
// "点按物体" on touch devices.
std::string_view key_text(KeyRole role, bool touch);

// One step of a coached level: what the banner says and what is marked.
struct LiveStep {
    std::string step_id;
    std::string title;
    KeyRole keys = KeyRole::move;
    Gesture gesture = Gesture::right;
    std::string target_id;            // an actor to mark, or ""
    std::optional<Rect> target_rect;  // otherwise an area, in world units
    bool operator==(const LiveStep&) const = default;
};

// The step for this moment of a coached level, first matching row of its table; nothing when no
// row applies (the step then stays as it was). `landed_feet` is where the frog's feet were when
// it last stood on ground.
std::optional<LiveStep> live_step(const World& world, std::string_view level_id,
                                  double landed_feet);

class LiveOnboarding {
public:
    static bool supports(std::string_view level_id);
    // "@live_v1:" and the level id.
    static std::string save_key(std::string_view level_id);
    std::string save_key() const { return save_key(level_id); }

    // Inactive, no attempt, no step, no target.
    void reset();
    // Coaches the game node's current world from now on, and reads its first step.
    void begin(Game& game);
    // Recomputes the step; nothing while not visible or while a tongue flies.
    void update(Game& game);
    // Banner and marks, in canvas pixels, when visible.
    void draw(Game& game, Canvas& canvas) const;
    // Active, on "play", on the coached world while it plays, and not a workshop test run.
    bool visible(const Game& game) const;
    // The game node's current world is the one being coached.
    bool coaching(const Game& game) const;

    bool active = false;
    const World* attempt = nullptr;
    std::string level_id;
    LiveStep step;
    // The banner's second line as this device reads it.
    std::string keys;
    double landed_feet = 0.0;
};

}  // namespace yw::screens
