/*
 * Builds a card on the shared story stage with a replay button, a scroll list of chapter rows and
 * a way back. enter() does all the building and wires the buttons to the campaign flow or the
 * settings page; after that the screen only refits its stage on layout and update, and handles
 * Escape and the back call.
 */
#include "screens/story_library.h"

#include <algorithm>
#include <cstdio>

#include "content/story_chapters.h"
#include "screens/story_intro.h"
#include "shell/game.h"
#include "ui/night_widgets.h"
#include "ui/scroll_list.h"

namespace yw::screens {

namespace {

// These rectangles are in the 1280 x 800 stage and scale with it; the list, the replay button and
// the back button share the right edge 1050 (230 + 820, 820 + 230, 880 + 170).
constexpr Rect PANEL{190, 76, 900, 648};
constexpr Rect TITLE{230, 108, 560, 56};
constexpr int TITLE_SIZE = 36;
constexpr Rect REPLAY{820, 110, 230, 48};
constexpr Rect LIST{230, 196, 820, 420};
constexpr double ROW_GAP = 12;
constexpr double ROW_HEIGHT = 54;
constexpr int ROW_FONT = 23;
constexpr Rect BACK{880, 640, 170, 52};
constexpr Rect NOTE{230, 648, 620, 40};
constexpr int NOTE_SIZE = 21;

}  // namespace

std::string chapter_row_text(int index, bool open) {
    // The range is checked before the title lookup, so a bad index reads as locked. Index 0 is
    // numbered "01".
    if (!open || index < 0 || index >= story::CHAPTER_COUNT) return std::string(LIBRARY_LOCKED);
    char number[8];
    std::snprintf(number, sizeof number, "%02d", index + 1);
    return std::string(number) + "  ·  " + std::string(story::CHAPTERS[index].title);
}

StoryLibrary::StoryLibrary() : Screen(story_screen_traits(true)) {}

void StoryLibrary::enter(Game& game) {
    ui::Control& stage = story_stage(game, "StoryLibrary");
    const ui::night::BuildContext ctx{&stage, game.is_mobile(), true};

    ui::night::card(stage, PANEL, "StoryLibraryPanel");
    ui::night::text_label(ctx, std::string(LIBRARY_TITLE), TITLE, TITLE_SIZE, ui::night::INK, true);
    CampaignFlow& flow = game.flow;
    ui::Button& replay = ui::night::button(ctx, std::string(LIBRARY_REPLAY), REPLAY, [&game] {
        // The opening as a replay, back here when it ends.
        game.flow.show_intro(true, [&game] { game.flow.show_story_library(); });
    });
    replay.set_name("ReplayOpening");
    game.widgets.set_default_focus(replay);

    auto& list = stage.add<ui::ScrollList>("Chapters");
    list.set_rect(LIST);
    list.add_constant_override("separation", ROW_GAP);
    const ui::night::BuildContext row_ctx{&list.content(), game.is_mobile(), true};
    for (int c = 0; c < story::CHAPTER_COUNT; ++c) {
        // Availability is read once here; the rows do not change until the screen is entered
        // again.
        const bool open = flow.chapter_available(c);
        // Each handler copies c, since the loop variable is gone by the time a row is pressed.
        ui::Button& row = ui::night::button(row_ctx, chapter_row_text(c, open), {0, 0, LIST.w, ROW_HEIGHT},
                                            [&game, c] { game.flow.play_story_chapter(c, true); });
        row.set_name("Chapter_" + std::to_string(c));
        row.set_min_size({0, ROW_HEIGHT});
        row.add_font_size_override("font_size", ROW_FONT);
        row.set_disabled(!open);
    }

    ui::night::button(ctx, std::string(LIBRARY_BACK), BACK, [&game] { back_to_settings(game); })
        .set_name("LibraryBack");
    ui::night::text_label(ctx, std::string(LIBRARY_NOTE), NOTE, NOTE_SIZE, ui::night::FADED);
}

void StoryLibrary::place(Game& game) {
    // The stage is looked up by name each time, since the screen keeps no pointer to it; if it is
    // absent, nothing is scaled.
    if (auto* stage = game.widgets.node().find("StoryLibrary")) fit_story_stage(game, *stage);
}

void StoryLibrary::layout(Game& game) { place(game); }

void StoryLibrary::update(Game& game, double /*delta*/) { place(game); }

bool StoryLibrary::input(Game& game, const InputEvent& e) {
    if (e.fresh_press(Key::Escape)) {
        back_to_settings(game);
        return true;
    }
    return false;
}

void StoryLibrary::back(Game& game) { back_to_settings(game); }

}  // namespace yw::screens
