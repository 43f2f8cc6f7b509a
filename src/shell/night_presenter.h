#pragma once
// The night presentation behind the game node: the art facade and the play scene, fed from the
// game node's camera, tongue and screen every frame.

#include <memory>

#include "present/night_art.h"
#include "present/night_stage.h"
#include "present/play_scene.h"
#include "shell/services.h"

namespace yw {

class Platform;

class NightPresenter : public ScenePresenter {
public:
    explicit NightPresenter(Platform& platform);

    void configure_scene(Game& game) override;
    void reset_stage(Game& game) override;
    void set_stage_active(Game& game, bool active) override;
    Rect body_rect(const Game& game, const Actor& actor) const override;
    FrogVisual frog_visual(const Game& game) const override;
    void face(Game& game, double direction) override;
    double facing(const Game& game) const override;
    void reset_feedback(Game& game) override;
    void begin_transfer(Game& game) override;
    void transfer_failed(Game& game) override;
    void observe_transfer(Game& game, const std::optional<TransferFlight>& before,
                          int transfers_before, Verb held_before, double dt) override;
    void transfer_landed(Game& game, const std::string& id, bool giving, Verb verb) override;
    void advance_effects(Game& game, double sim_dt, double delta) override;
    void reset_effects(Game& game) override;
    void draw_scene(Game& game, Canvas& canvas) override;
    void draw_hud(Game& game, Canvas& canvas) override;
    std::unique_ptr<ui::Control> make_target_outline(Game& game) override;

    present::SceneInputs inputs(const Game& game) const;
    // The growth of the verbs' body parts after a transfer landed, counted down by sim time.
    const present::GrowthMap& growth() const { return scene_.growth; }
    present::StageFrame stage_frame(const Game& game) const;
    // The stage once start-up has made it (null before).
    const present::NightStage* stage() const { return stage_.get(); }
    present::NightStage* stage() { return stage_.get(); }

private:
    Platform& platform_;
    present::NightArt art_;
    mutable present::PlayScene scene_;
    // Made at start-up once the first screen is chosen (the first time the game node says
    // whether it shows), and kept for the whole run.
    std::unique_ptr<present::NightStage> stage_;
};

}  // namespace yw
