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
    Rect body_rect(const Game& game, const Actor& actor) const override;
    FrogVisual frog_visual(const Game& game) const override;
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
    present::StageFrame stage_frame(const Game& game) const;
    // The stage once start-up has made it (null before).
    present::NightStage* stage() { return stage_.get(); }

private:
    Platform& platform_;
    present::NightArt art_;
    mutable present::PlayScene scene_;
    std::unique_ptr<present::NightStage> stage_;
    // Made once start-up is past choosing the first screen; follows the night mode.
    present::NightStage& ensure_stage(Game& game);
};

// What the presentation sees of a flight.
present::TongueView tongue_view(const TransferFlight& flight);

}  // namespace yw
