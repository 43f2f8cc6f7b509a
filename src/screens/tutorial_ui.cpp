/*
 * Runs the lesson panel from the decision to show it to the record that it was seen.
 * consider_start and consider_context choose a range of pages, open stores it and switches to the
 * tutorial screen, and TutorialScreen passes entry, input and back on to the TutorialUi held by
 * the game. A page change rebuilds the widgets through draw_page, and close turns the pages shown
 * into seen keys, saves them and resumes the game. Levels with live coaching take another path,
 * through live, but share the same seen keys.
 */
#include "screens/tutorial_ui.h"

#include <algorithm>

#include "platform/platform.h"
#include "screens/mobile_pad.h"
#include "screens/tutorial_illustration.h"
#include "shell/game.h"
#include "ui/label.h"
#include "ui/night_widgets.h"

namespace yw::screens {

namespace {

// Lessons and coaching start only in the player's own campaign levels with the night look, and
// never in an unattended run (which must not read or write the tutorials file either).
bool lessons_allowed(const Game& game) {
    return !game.flow.editor_test && game.night_mode && !game.command_line.qa;
}

// The touch legend of the pad's controls, under the diagram on touch devices.
void add_touch_legend(Game& /*game*/, ui::Control& ui) {
    ui.add<MobilePad>().set_rect({310, 545, 660, 60});
}

}  // namespace

TutorialUi::TutorialUi(std::filesystem::path file) : file_(std::move(file)) {}

TutorialUi::~TutorialUi() = default;

std::string TutorialUi::page_key(const std::string& level_id, int page) {
    return level_id + ":" + std::to_string(page);
}

void TutorialUi::load_seen() {
    if (seen_loaded) return;
    // Set before the read, so later calls do not read the file again whatever it yields. Merging,
    // not assigning, keeps keys already in memory.
    seen_loaded = true;
    files::SeenKeys stored = files::read_seen(file_);
    seen.merge(stored);
}

void TutorialUi::save(Game& game) {
    if (game.command_line.qa) return;
    // A refused or failed save keeps the keys in memory: the pages stay seen for this run.
    files::save_seen(seen, file_);
}

present::NightArt& TutorialUi::art(Game& game) {
    if (!art_.loaded()) art_.load(game.platform);
    return art_;
}

void TutorialUi::consider_start(Game& game) {
    // Comes before the check, so coaching left from the previous level ends even where lessons are
    // not allowed.
    live.reset();
    if (!lessons_allowed(game)) return;
    load_seen();
    const std::string& id = game.world->level.id;
    // A level with live coaching returns here either way, so it opens no pages at its start even
    // when its coaching has been seen.
    if (LiveOnboarding::supports(id)) {
        if (!is_seen(LiveOnboarding::save_key(id))) live.begin(game);
        return;
    }
    // Of the page keys, just that of page 0 decides; whether later pages were seen is not asked
    // here.
    if (lessons::pages(id).empty() || is_seen(page_key(id, 0))) return;
    open(game, 0, lessons::last_page_at_start(id));
}

void TutorialUi::consider_context(Game& game) {
    World& world = *game.world;
    if (live.coaching(game) && world.state == PlayState::won) {
        seen.insert(live.save_key());
        live.reset();
        save(game);
    }
    live.update(game);

    if (game.screen() != ScreenId::play || !lessons_allowed(game)) return;
    // Waits until the tongue is no longer in flight, so that a panel does not cut into a shot. The
    // conditions are tested afresh on the next call.
    if (world.state != PlayState::playing || game.tongue.flight()) return;
    if (world.level.id != lessons::BITE_LESSON) return;
    load_seen();
    const std::string id(lessons::BITE_LESSON);
    const auto& tiles = world.terrain;
    // The size is checked before the index, so a terrain list that is too short counts as a closed
    // hatch. The sample is looked up as the last tile, so its place in the list matters.
    const bool hatch_open = tiles.size() > static_cast<std::size_t>(lessons::BITE_HATCH_TILE) &&
                            tiles[static_cast<std::size_t>(lessons::BITE_HATCH_TILE)].hp == 0;
    const bool sample_gone = !tiles.empty() && tiles.back().hp == 0;
    const Actor& frog = world.player;
    // The later page first: once the hatch is open the crawl has already been made.
    if (!is_seen(page_key(id, lessons::BITE_DISARM_PAGE)) && hatch_open) {
        open(game, lessons::BITE_DISARM_PAGE, lessons::BITE_DISARM_PAGE);
    } else if (!is_seen(page_key(id, lessons::BITE_CRAWL_PAGE)) && sample_gone && frog.grounded &&
               frog.pos.x >= lessons::BITE_CRAWL_FROG_X) {
        open(game, lessons::BITE_CRAWL_PAGE, lessons::BITE_CRAWL_PAGE);
    }
}

void TutorialUi::draw_live(Game& game, Canvas& canvas) {
    live.draw(game, canvas);
}

void TutorialUi::open(Game& game, int first, int last) {
    if (game.flow.editor_test) return;
    const ScreenId screen = game.screen();
    if (screen != ScreenId::play && screen != ScreenId::pause && screen != ScreenId::tutorial)
        return;
    const auto& level_pages = lessons::pages(game.world->level.id);
    if (level_pages.empty()) return;
    const int end = static_cast<int>(level_pages.size()) - 1;
    lesson_id = game.world->level.id;
    pages = level_pages;
    // A negative last means up to the final page. With 3 pages, first 0 and last -1 give 0 to 2;
    // first 5 and last 1 give 2 to 2, since last is not let below first.
    first_page = std::clamp(first, 0, end);
    last_page = last < 0 ? end : std::clamp(last, first_page, end);
    page_index = first_page;
    displayed.clear();
    // The world does not step under the panel; nothing owed or queued carries over into it.
    game.controls.jump_queued = false;
    game.fixed_step.accumulator = 0.0;
    // Comes after the fields above are set, since TutorialScreen::enter draws the page from them.
    game.switch_screen(ScreenId::tutorial);
}

bool TutorialUi::input(Game& game, const InputEvent& e) {
    if (!e.fresh_press()) return false;
    switch (e.key) {
        case Key::Escape:
            close(game);
            return true;
        case Key::Enter:
        case Key::Right:
            next_page(game);
            return true;
        case Key::Left:
            // On the first page the key is still taken, with no effect.
            if (page_index > first_page) previous_page(game);
            return true;
        default:
            return false;
    }
}

void TutorialUi::next_page(Game& game) {
    if (game.screen() != ScreenId::tutorial) return;
    if (page_index >= last_page) {
        close(game);
        return;
    }
    ++page_index;
    draw_page(game);
}

void TutorialUi::previous_page(Game& game) {
    if (game.screen() != ScreenId::tutorial || page_index <= first_page) return;
    --page_index;
    draw_page(game);
}

void TutorialUi::close(Game& game) {
    if (game.screen() != ScreenId::tutorial) return;
    // Leaving early still counts every page this opening showed.
    for (int page : displayed) seen.insert(page_key(lesson_id, page));
    save(game);
    // A jump queued while the panel was up must not fire when play resumes.
    game.controls.jump_queued = false;
    game.resume_game();
}

void TutorialUi::draw_page(Game& game) {
    if (pages.empty()) return;
    page_index = std::clamp(page_index, first_page, last_page);
    // Paging back and forth lists a page once: visiting 0, 1, 0 leaves 0 and 1 for close to mark
    // as seen.
    if (std::find(displayed.begin(), displayed.end(), page_index) == displayed.end())
        displayed.push_back(page_index);
    const lessons::LessonPage& page = pages[static_cast<std::size_t>(page_index)];

    game.widgets.clear();
    ui::Control& ui = game.widgets.node();
    ui::night::shade(ui);
    ui::night::card(ui, {150, 100, 980, 600}, "TutorialPanel");
    ui::night::card(ui, {182, 210, 916, 292}, "LessonStage", true);
    ui::Label& title =
        game.widgets.label(std::string(page.title), {194, 137, 880, 48}, 33, ui::night::INK, true);
    title.set_align(TextAlign::Center);
    title.set_name("TutorialTitle");

    // A new widget for each page starts its loop at 0, while stage_ is passed by reference and
    // outlives the page, so the off-screen picture is reused.
    auto& picture = ui.add<TutorialIllustration>(game.platform, art(game), stage_, page.mode);
    // The same 880 × 240 as the card, so the card is fitted at scale 1 with no margin.
    picture.set_rect({200, 235, 880, 240});

    if (page.mode == lessons::LessonMode::snail) {
        ui::Label& body =
            game.widgets.label(std::string(page.body), {194, 510, 880, 32}, 20, ui::night::INK);
        body.set_align(TextAlign::Center);
        body.set_name("SnailLessonBody");
    }

    if (page_index > first_page) {
        game.widgets
            .button(
                "上一页", {194, 612, 168, 56}, [this, &game] { previous_page(game); }, false, true)
            .set_name("TutorialPrevious");
    }
    game.widgets
        .button(
            "跳过教学 Esc", {628, 612, 206, 56}, [this, &game] { close(game); }, false, true)
        .set_name("TutorialSkip");
    game.widgets
        .button(
            page_index < last_page ? "下一页 →" : "开始尝试", {854, 612, 230, 56},
            [this, &game] { next_page(game); }, true)
        .set_name("TutorialNext");
    if (game.is_mobile()) add_touch_legend(game, ui);
    ui::night::reveal(ui);
}

// ---------------------------------------------------------------------------------------------

namespace {
TutorialUi* driver(Game& game) {
    // Gives null when the game has no tutorial object or one of another type. The three methods
    // below then do nothing, and input reports the event as not handled.
    return dynamic_cast<TutorialUi*>(game.tutorial.get());
}
}  // namespace

void TutorialScreen::enter(Game& game) {
    if (TutorialUi* t = driver(game)) t->draw_page(game);
}

bool TutorialScreen::input(Game& game, const InputEvent& event) {
    TutorialUi* t = driver(game);
    return t && t->input(game, event);
}

void TutorialScreen::back(Game& game) {
    if (TutorialUi* t = driver(game)) t->close(game);
}

}  // namespace yw::screens
