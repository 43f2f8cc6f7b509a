#pragma once
// The play scene: everything the game shell needs to draw the night world of a level and keep
// its presentation moving. The shell owns the world, the tongue and the camera; the scene owns
// the presentation's side tables (poses, growth, effects) and never changes the world.
//
// Calling order after every world load: reset() (the art's scene set-up, then the motion reset,
// then the stage reset when a stage exists, through `stage_reset`).
// Every frame: update(), then draw() in the world pass and draw_badges() on the interface layer.
// Around the tongue: begin_shot() at a launch, observe_tongue() after every advance, fail() for
// a refusal, note_give()/note_take() when a transfer lands.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "present/night_action_ui.h"
#include "present/night_art.h"
#include "present/night_feedback.h"
#include "present/night_ground_cache.h"
#include "present/night_motion.h"
#include "present/night_wood_fx.h"
#include "present/scene_inputs.h"

namespace yw::present {

class PlayScene {
public:
    explicit PlayScene(NightArt& art, Platform* platform = nullptr);

    void reset(const World& world, int level_index);
    // dt: the world time that passed this frame (0 while paused).
    void update(const World& world, double dt, const SceneInputs& inputs);
    void draw(Canvas& canvas, const World& world, const SceneInputs& inputs);
    void draw_badges(Canvas& canvas, const World& world, const SceneInputs& inputs) const;

    // ---- the tongue ----
    void begin_shot();
    // After every tongue advance: the flight before and after it (after empty once it ended),
    // the world's transfer count and held verb before it. True when a transfer completed (the
    // shell clears its status toast).
    bool observe_tongue(const World& world, const std::optional<TongueView>& before,
                        const std::optional<TongueView>& after, int transfers_before,
                        Verb held_before, double dt);
    void fail(const std::string& error) { feedback.fail(error); }
    void note_give(const std::string& receiver, Verb verb);
    void note_take(const std::string& source, Verb verb);
    // The shell turns the frog toward the pointer at an aimed launch.
    void face(double direction) {
        if (direction != 0.0) motion.visual_facing = sign(direction);
    }

    TargetState target_state(const World& world, const SceneInputs& inputs) const;
    FrogVisual frog_visual(const World& world, const SceneInputs& inputs) const;
    Rect action_badge(const Actor& e, int index, double zoom) const {
        return NightActionUi::action_badge(art, e, index, zoom);
    }

    // Drawing pieces the workshop and the target outline reuse.
    void draw_bite_cue(Canvas& canvas, const Actor& e) const;
    void draw_pulses(Canvas& canvas) const;
    void draw_wood_debris(Canvas& canvas) const;
    // A silhouette of the target for the outline effect (world transform already set).
    void draw_target_silhouette(Canvas& canvas, const World& world, const TargetState& target) const;

    NightArt& art;
    NightMotion motion;
    NightFeedback feedback;
    NightWoodFx wood_fx;
    NightGroundCache ground_cache;
    GrowthMap growth;
    std::function<void()> stage_reset;  // the night stage's reset, when a stage exists
    // The night stage, once it exists: its snow caps belong to the world pass.
    const class NightStage* stage = nullptr;
    int level_index = 0;

private:
    Platform* platform_;
    std::vector<int> last_hp_;
    bool was_grounded_ = false;
    bool was_flying_ = false;
};

// Transform of the world pass for a camera.
Transform world_transform(const CameraView& camera);

}  // namespace yw::present
