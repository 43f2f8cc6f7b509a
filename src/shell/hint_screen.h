#pragma once
// The hint screen ("demo"): the level's official solution as a film. A private replay world is
// swapped in for the player's own while it plays and swapped back when it ends, so the player
// returns to exactly the moment they asked for help.

#include <memory>
#include <string>
#include <string_view>

#include "core/world.h"
#include "shell/screen.h"
#include "shell/services.h"
#include "shell/status_line.h"

namespace yw {

class Canvas;
class Game;
class Material;
class ScreenCopy;
struct InputEvent;

inline constexpr double REPLAY_FADE_IN = 0.3;
inline constexpr double REPLAY_LINGER = 1.6;
inline constexpr double REPLAY_FADE_OUT = 0.35;
inline constexpr int REPLAY_FILM_LAYER = 90;
inline constexpr std::string_view REPLAY_FILM_NAME = "OfficialReplayFilm";
inline constexpr std::string_view REPLAY_SHADER = "night_replay";
// The desktop's way back, at the right end of the stage line (canvas pixels).
inline constexpr std::string_view REPLAY_BACK = "ReplayBack";
inline constexpr Rect REPLAY_BACK_RECT{1082, 736, 108, 40};

class HintScreen : public Screen {
public:
    explicit HintScreen(Game& game)
        : Screen({.workshop_key = false, .buttons_take_focus = false}), game_(game) {}
    ~HintScreen() override;

    // Enters "demo" when the solution compiles; otherwise records why not and stays on play.
    void open();
    void process(double delta);
    // Back to play on the player's own world.
    void close();

    void enter(Game& game) override;
    // Gives the player's world and status line back, if the replay still holds them.
    void exit(Game& game) override;
    void update(Game& /*game*/, double delta) override { process(delta); }
    // Only Escape acts: it closes the replay (as the "Esc 返回" button does on desktop).
    bool input(Game& game, const InputEvent& event) override;
    // The film stands still while the window is in the background.
    void focus_changed(Game& /*game*/, bool focused) override { paused = !focused; }
    void back(Game& game) override;
    void layout(Game& game) override;
    // The film grades everything drawn before it.
    void draw_over(Game& game, Canvas& canvas) override;

    bool is_open() const { return demo_ != nullptr; }
    ReplayRunner* demo() const { return demo_.get(); }
    bool paused = false;
    double film_time = 0.0;
    double finish_time = 0.0;
    // The overlay's two parameters as last set.
    double film_amount() const;
    // The film layer exists (its name is REPLAY_FILM_NAME).
    bool film_shown() const { return film_shown_; }
    const std::shared_ptr<Material>& film_material() const { return film_material_; }
    // The stage line "n/N  title"; "" without a runner.
    std::string stage_line() const;
    // How far the replay's tongue reaches (0 … 1) while a transfer is shown.
    double tongue_reach() const;

private:
    Game& game_;
    std::unique_ptr<ReplayRunner> demo_;
    World* saved_world_ = nullptr;
    StatusLine saved_status_;
    bool film_shown_ = false;
    std::shared_ptr<Material> film_material_;
    ScreenCopy* screen_copy_ = nullptr;  // owned by the platform, made on the first film frame
};

}  // namespace yw
