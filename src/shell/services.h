#pragma once
// What the game node asks of the objects it owns but does not implement itself: the audio
// director, the night presentation (frog rig, feedback effects, wood splinters, stage) and the
// solution replay runner. Each comes with a quiet default, so the shell runs (and is tested)
// before, or without, the real ones.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/sound_director.h"
#include "core/records.h"
#include "core/world.h"
#include "platform/input_event.h"
#include "ui/control.h"

namespace yw {

class Canvas;
class Game;
struct TransferFlight;

// The frog's drawn state the tongue needs.
struct FrogVisual {
    Vec2 mouth;
};

// The night presentation as the game node drives it. Every call has a harmless default so the
// shell's rules can be exercised headless; the real presentation overrides what it draws.
class ScenePresenter {
public:
    virtual ~ScenePresenter() = default;

    // After every world load: scenery, motion and stage resets, in that order.
    virtual void configure_scene(Game& /*game*/) {}
    virtual void reset_motion(Game& /*game*/) { facing_ = 1.0; }
    virtual void reset_stage(Game& /*game*/) {}
    // The stage (layers and weather) is drawn and advanced only while `active`.
    virtual void set_stage_active(Game& /*game*/, bool /*active*/) {}
    // The visual body rectangle (what the eye sees); badges and the second click tier use it.
    virtual Rect body_rect(const Game& game, const Actor& actor) const;
    // The mouth point in world coordinates; the tongue starts and ends there.
    virtual FrogVisual frog_visual(const Game& game) const;
    // The frog turns to the sign of `direction` (0 leaves it as it is); the presentation owns
    // which way it faces, since walking turns it too.
    virtual void face(Game& /*game*/, double direction) {
        if (direction != 0.0) facing_ = direction > 0.0 ? 1.0 : -1.0;
    }
    virtual double facing(const Game& /*game*/) const { return facing_; }

    // Transfer feedback and foliage cues.
    virtual void reset_feedback(Game& /*game*/) {}
    virtual void begin_transfer(Game& /*game*/) {}
    virtual void transfer_failed(Game& /*game*/) {}
    // After each advance of the flight: the flight before, the transfer count and slot before.
    virtual void observe_transfer(Game& /*game*/, const std::optional<TransferFlight>& /*before*/,
                                  int /*transfers_before*/, Verb /*held_before*/, double /*dt*/) {}
    // A take or give landed on `id`: its verb parts grow (give) or shrink (take).
    virtual void transfer_landed(Game& /*game*/, const std::string& /*id*/, bool /*giving*/,
                                 Verb /*verb*/) {}
    // Bodies change shape in the same frame as their verbs.
    virtual void refresh_poses(Game& /*game*/) {}

    // Per frame: frog animation by simulated time, splinters, feedback, foliage, stage.
    virtual void advance_motion(Game& /*game*/, double /*dt*/, bool /*grounded*/, bool /*flying*/) {}
    virtual void advance_effects(Game& /*game*/, double /*sim_dt*/, double /*delta*/) {}
    virtual void reset_effects(Game& /*game*/) {}

    // World drawing under the camera, before the interface layer.
    virtual void draw_scene(Game& /*game*/, Canvas& /*canvas*/) {}
    // The widget that outlines what a click would reach; null when there is none.
    virtual std::unique_ptr<ui::Control> make_target_outline(Game& /*game*/) { return nullptr; }
    // Verb icons, held verb and tokens; drawn on the HUD canvas in canvas pixels.
    virtual void draw_hud(Game& /*game*/, Canvas& /*canvas*/) {}

private:
    double facing_ = 1.0;
};

// The pad's three buttons, in the order a finger is matched against them.
enum class PadButton { left, right, jump };
inline constexpr std::array<PadButton, 3> PAD_BUTTONS = {PadButton::left, PadButton::right,
                                                         PadButton::jump};
// Where the pad sits before its first layout, in canvas pixels.
inline constexpr std::array<Rect, 3> PAD_START_RECTS = {Rect{44.0, 630.0, 144.0, 144.0},
                                                        Rect{208.0, 630.0, 144.0, 144.0},
                                                        Rect{1050.0, 590.0, 184.0, 184.0}};

// The phone's touch controls as the game node drives them: the on-screen pad, the fingers on it
// and on the interface, and the back gesture. The quiet default is a pad nobody touches, which
// is all a desktop needs; screens::register_all puts the real one in.
class TouchControls {
public:
    virtual ~TouchControls() = default;

    // A touch or a drag, before anything else sees it on a phone; true when used.
    virtual bool input(Game& /*game*/, const InputEvent& /*event*/) { return false; }
    // Every held button let go (each told so) and every finger forgotten.
    virtual void reset() {}
    // -1, 0 or 1: which way the fingers on the pad walk the frog.
    virtual int direction() const { return 0; }
    // The interface was laid out for a new canvas, safe area or set of widgets.
    virtual void layout(Game& /*game*/) {}
    // Puts the pad on the interface (the play HUD and the pond menu do, on phones).
    virtual void mount(Game& /*game*/) {}
    // Where a pad button is, in canvas pixels (what sits near the pad keeps clear of it).
    virtual Rect pad_rect(PadButton button) const;

    // The phone's back gesture: the controls are reset, then the screen that is up takes its
    // own step back (Screen::back).
    void back(Game& game);
};

// The lessons and the live coaching. The game node tells it of every level start and looks in
// once a frame; the play HUD lets it draw the coaching banner. Quiet by default: a build (or a
// test) without lessons plays on undisturbed.
class TutorialDriver {
public:
    virtual ~TutorialDriver() = default;
    // At the end of every level start, once the level is on "play".
    virtual void consider_start(Game& /*game*/) {}
    // Every frame that runs the play loop, after the frog's animation has caught up.
    virtual void consider_context(Game& /*game*/) {}
    // On the play HUD's canvas, in canvas pixels.
    virtual void draw_live(Game& /*game*/, Canvas& /*canvas*/) {}
};

// The tongue the replay shows: where it meets the target and how long the transfer lasts.
struct ReplayTransferEffect {
    Vec2 b;
    double duration = 0.28;
};

// A solution compiled on a private recording world and replayed on a second private world.
class ReplayRunner {
public:
    virtual ~ReplayRunner() = default;
    virtual void prepare(int level_index) = 0;
    virtual void advance(double delta) = 0;
    virtual const std::string& error() const = 0;
    virtual bool finished() const = 0;
    virtual World& world() = 0;
    // Guide stages: (title, explanation).
    virtual const std::vector<std::pair<std::string, std::string>>& steps() const = 0;
    virtual int stage() const = 0;
    virtual std::optional<ReplayTransferEffect> transfer_effect() const = 0;
    virtual double remaining() const = 0;
};

}  // namespace yw
