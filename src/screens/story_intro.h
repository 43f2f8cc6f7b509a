#pragma once
// The story's page player, on screen: a painted page in a frame with its caption under it, in a
// 1280 × 800 frame scaled into the safe area over a night-blue field. One object plays the
// opening story (screen "intro") and another the chapters (screen "chapter"); the rules of
// turning live in story::StoryPlayer.
//
// The reader turns with a click or a tap; a chapter also takes Enter, Space and Right (next),
// Left (back) and Escape (end), while the opening story swallows every key. Pages do not move
// while the window is unfocused or the leaf curtain runs. When the story ends, the opening
// writes its marker (never in an automated run) and the story leads where it was asked to.

#include <functional>
#include <optional>
#include <string>

#include "screens/story_player.h"
#include "shell/screen.h"
#include "ui/control.h"

namespace yw::ui {
class Label;
class Picture;
}  // namespace yw::ui

namespace yw::screens {

// The page player's design frame.
inline constexpr Rect STORY_FRAME{0, 0, 1280, 800};
inline constexpr Rect STORY_PICTURE_FRAME{190, 32, 900, 600};
inline constexpr Rect STORY_CAPTION{40, 660, 1200, 75};
inline constexpr int STORY_CAPTION_SIZE = 27;

// How the game node treats the story's screens: they run their own frame over a field of their
// own (no world under them) and take every key first (no workshop key); `buttons` lets their
// buttons take the keyboard focus (the library's rows).
ScreenTraits story_screen_traits(bool buttons);

// The night-blue field over the whole window and, on it, the 1280 × 800 stage every story
// screen builds on (named `name`); the stage is fitted into the safe area by fit_story_stage.
ui::Control& story_stage(Game& game, const std::string& name);
// Scales the stage to fit the safe area, keeping its shape, and centres it there.
void fit_story_stage(Game& game, ui::Control& stage);
// The settings page, the story library's way back; a build without one goes to the menu.
void back_to_settings(Game& game);

class StoryIntro : public Screen {
public:
    // `opening`: this object plays the opening story, else the chapter the campaign names.
    explicit StoryIntro(bool opening);

    void enter(Game& game) override;
    void update(Game& game, double delta) override;
    bool input(Game& game, const InputEvent& event) override;
    void focus_changed(Game& game, bool focused) override;
    // The phone's back gesture ends a chapter; the opening story ignores it.
    void back(Game& game) override;
    void layout(Game& game) override;

    // What follows the end instead of the default (the caller sets it after the screen opens).
    std::function<void()> on_finished;

    const story::StoryPlayer& player() const { return *player_; }
    // The picture shown for the current page: its texture path and the part of it cut.
    const std::string& picture_path() const { return path_; }
    Rect picture_region() const { return region_; }

private:
    void next(Game& game);
    void show_page(Game& game);
    void place(Game& game);
    void apply_look();
    // Ends the story once, when it has ended and no curtain runs.
    void finish(Game& game);

    bool opening_;
    std::optional<story::StoryPlayer> player_;
    bool focused_ = true;
    bool finished_ = false;
    int shown_page_ = -1;
    std::string path_;
    Rect region_;
    ui::Ref<ui::Control> stage_;
    ui::Ref<ui::Picture> picture_;
    ui::Ref<ui::Label> caption_;
};

}  // namespace yw::screens
