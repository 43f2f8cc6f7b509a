#pragma once
// The screens over a level: "play" itself, the "pause" panel and the result cards "won" and
// "dead". The world stands still under all but play; they share the level keys (M mutes, R
// restarts, Esc steps back).

#include <functional>
#include <string>
#include <vector>

#include "shell/screen.h"

namespace yw {

class Game;
struct InputEvent;

// The level being played: the fixed-step loop, the tongue, the camera, the play keys.
class PlayScreen : public Screen {
public:
    PlayScreen() : Screen({.buttons_take_focus = false, .gamepad_first = true}) {}
    void enter(Game& game) override;
    void update(Game& game, double delta) override;
    bool input(Game& game, const InputEvent& event) override;
    void focus_changed(Game& game, bool focused) override;
    // The phone's back gesture pauses.
    void back(Game& game) override;
};

// One choice of a result card or the pause panel.
struct OverlayChoice {
    std::string label;
    std::function<void()> action;
    bool primary = false;
};

// The pause panel over the frozen level.
class PauseScreen : public Screen {
public:
    void enter(Game& game) override;
    bool input(Game& game, const InputEvent& event) override;
    // The phone's back gesture resumes.
    void back(Game& game) override;
    // The panel's choices, first the primary one.
    const std::vector<OverlayChoice>& choices() const { return choices_; }

private:
    std::vector<OverlayChoice> choices_;
};

// The result card over the finished level: the win card ("won") or the loss card ("dead").
class ResultScreen : public Screen {
public:
    explicit ResultScreen(bool won) : won_(won) {}
    void enter(Game& game) override;
    bool input(Game& game, const InputEvent& event) override;
    // The card's choices, first the primary one.
    const std::vector<OverlayChoice>& choices() const { return choices_; }

private:
    bool won_;
    std::vector<OverlayChoice> choices_;
};

// "levels" where the level map is not built in: every campaign level as one button, in
// campaign order, the locked ones disabled.
class LevelListScreen : public Screen {
public:
    LevelListScreen() : Screen({.shows_world = false}) {}
    void enter(Game& game) override;
};

// The keys every screen over a level shares, after the screen's own pointer buttons: other
// pointer buttons, F2, F and G do nothing; R plays "ui_back" and restarts; M mutes; Esc runs
// `escape`. True when the event was one of them (Space, H and Tab are play's alone).
bool level_keys(Game& game, const InputEvent& event, const std::function<void()>& escape);


}  // namespace yw
