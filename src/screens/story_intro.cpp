/*
 * Plays a story by showing what a StoryPlayer decides (page, fades, ending) through a clipped
 * picture and a caption. enter() starts a new player and builds the widgets; after that update()
 * and input() feed the player, copy its page and look to the widgets and call finish(), which
 * leaves the screen once the player has ended. The free functions at the top give the story
 * screens their shared traits, backdrop and scaled stage.
 */
#include "screens/story_intro.h"

#include <algorithm>
#include <cstdio>

#include "content/story_chapters.h"
#include "files/opening_story.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "ui/label.h"
#include "ui/widgets.h"

namespace yw::screens {

namespace {

const Color BACKDROP = Color::from_hex("101f32");
const Color CAPTION = Color::from_hex("fff4d8");
// The page breathes in brightness around 1; the picture cannot be drawn brighter than itself,
// so the breath is scaled to end at 1 at its brightest.
constexpr double BRIGHTEST = 1.018;

}  // namespace

ScreenTraits story_screen_traits(bool buttons) {
    ScreenTraits t;
    t.runs_itself = true;
    t.keys_first = true;
    t.workshop_key = false;
    t.shows_world = false;
    t.buttons_take_focus = buttons;
    return t;
}

// The backdrop is added before the stage and beside it, not inside it, so it lies behind the pages
// and does not shrink with the stage's scale.
ui::Control& story_stage(Game& game, const std::string& name) {
    ui::Control& ui = game.widgets.node();
    // The layout pass stretches a colour field the size of the frame over the whole window.
    auto& backdrop = ui.add<ui::ColorRect>(BACKDROP, "StoryBackdrop");
    backdrop.set_rect(STORY_FRAME);
    backdrop.set_mouse_filter(ui::MouseFilter::Ignore);
    auto& stage = ui.add<ui::Control>(name);
    stage.set_rect(STORY_FRAME);
    stage.set_mouse_filter(ui::MouseFilter::Ignore);
    fit_story_stage(game, stage);
    return stage;
}

void fit_story_stage(Game& game, ui::Control& stage) {
    // In the root's coordinates, which the layout keeps at the centred design frame.
    const Rect safe = game.camera.safe_rect();
    // The smaller ratio wins, so both sides fit. A safe area of 2000 x 900 at x 100 gives
    // min(1.5625, 1.125) = 1.125; the stage is then 1440 wide and starts at 100 + (2000 - 1440) /
    // 2 = 380.
    const double k = std::min(safe.w / STORY_FRAME.w, safe.h / STORY_FRAME.h);
    const Vec2 at{safe.x + (safe.w - STORY_FRAME.w * k) / 2, safe.y + (safe.h - STORY_FRAME.h * k) / 2};
    stage.set_scale({k, k});
    stage.set_position(at - game.camera.ui_center_offset());
}

void back_to_settings(Game& game) {
    if (game.find_screen(ScreenId::settings)) {
        game.flow.show_settings();
    } else {
        game.flow.show_menu();
    }
}

StoryIntro::StoryIntro(bool opening) : Screen(story_screen_traits(false)), opening_(opening) {}

void StoryIntro::enter(Game& game) {
    CampaignFlow& flow = game.flow;
    // An index outside the chapter table is pulled to its nearest end, so the lookup below stays
    // in bounds.
    const int index = std::clamp(flow.chapter_index, 0, story::CHAPTER_COUNT - 1);
    const story::Chapter& chapter = opening_ ? story::OPENING : story::CHAPTERS[index];
    player_.emplace(chapter, opening_, opening_ ? flow.intro_replay : flow.chapter_from_library);
    // A callback left from an earlier showing must not run at the end of this one. For the
    // opening, the campaign's callback is then moved out and cleared, so it serves one showing
    // only.
    on_finished = nullptr;
    if (opening_ && flow.intro_finished) {
        on_finished = std::move(flow.intro_finished);
        flow.intro_finished = nullptr;
    }
    finished_ = false;
    focused_ = true;
    // No page has this number, so show_page() below cannot take the first page for one already
    // shown.
    shown_page_ = -1;

    ui::Control& stage = story_stage(game, "StoryIntro");
    auto& frame = stage.add<ui::Control>("StoryPictureFrame");
    frame.set_rect(STORY_PICTURE_FRAME);
    frame.set_clip_children(true);
    frame.set_mouse_filter(ui::MouseFilter::Ignore);
    auto& picture = frame.add<ui::Picture>("", Rect{}, "StoryPicture");
    picture.set_rect({0, 0, STORY_PICTURE_FRAME.w, STORY_PICTURE_FRAME.h});
    picture.set_pivot({STORY_PICTURE_FRAME.w / 2, STORY_PICTURE_FRAME.h / 2});
    picture.set_fit(ui::FitMode::Keep);
    picture.set_mouse_filter(ui::MouseFilter::Ignore);
    // No stand-in while a page's picture is missing: the frame stays night blue.
    picture.fallback = [](Canvas&, const Rect&, Color) {};
    auto& caption = stage.add<ui::Label>("", "StoryCaption");
    caption.set_rect(STORY_CAPTION);
    caption.set_font_size(STORY_CAPTION_SIZE);
    caption.set_align(TextAlign::Center);
    caption.set_valign(ui::VAlign::Center);
    caption.set_color(CAPTION);
    caption.set_mouse_filter(ui::MouseFilter::Ignore);
    stage_ = &stage;
    picture_ = &picture;
    caption_ = &caption;
    show_page(game);
    apply_look();
}

void StoryIntro::show_page(Game& game) {
    const int page = player_->page();
    if (page == shown_page_) return;
    shown_page_ = page;
    const story::Chapter& chapter = player_->chapter();
    const std::string_view own = chapter.page_image(page);
    path_ = std::string(own.empty() ? chapter.image : own);
    region_ = {};
    // A page without an image of its own is a cell cut from the chapter's shared image, and the
    // cell depends on the texture's size; if the texture does not load, the region stays empty.
    if (own.empty()) {
        if (const Texture* t = game.platform.load_texture(path_)) {
            region_ = story::page_cell(chapter, page, t->size().x, t->size().y);
        }
    }
    if (ui::Picture* p = picture_.get()) p->set_texture(path_, region_);
    if (ui::Label* c = caption_.get()) c->set_text(std::string(chapter.captions[static_cast<std::size_t>(page)]));
}

void StoryIntro::apply_look() {
    const story::PageLook look = player_->look();
    if (ui::Picture* p = picture_.get()) {
        // Dividing by 1.018 maps the player's brightness range of 0.982 to 1.018 onto about 0.965
        // to 1.
        const double b = std::clamp(look.brightness / BRIGHTEST, 0.0, 1.0);
        p->set_modulate({b, b, b, look.picture_alpha});
        p->set_scale({look.scale, look.scale});
        p->set_position(look.offset);
    }
    if (ui::Label* c = caption_.get()) c->set_modulate(Color{1, 1, 1, look.caption_alpha});
}

void StoryIntro::place(Game& game) {
    if (ui::Control* stage = stage_.get()) fit_story_stage(game, *stage);
}

void StoryIntro::layout(Game& game) { place(game); }

void StoryIntro::update(Game& game, double delta) {
    place(game);
    if (focused_ && !finished_) player_->advance(delta);
    show_page(game);
    apply_look();
    finish(game);
}

void StoryIntro::next(Game& game) {
    if (player_->next() != story::StoryPlayer::Turn::refused) game.sound->play("story_page");
}

bool StoryIntro::input(Game& game, const InputEvent& e) {
    if (finished_) return true;
    // A click or a tap turns; a mouse event the platform made from a touch (or the reverse)
    // is the same press and is left out.
    const bool click = !e.emulated && ((e.type == InputType::MouseButtonPressed && e.button == MouseButton::Left) ||
                                       e.type == InputType::TouchDown);
    if (click) {
        if (focused_) next(game);
    } else if (!opening_ && focused_) {
        if (e.fresh_press(Key::Enter) || e.fresh_press(Key::Space) || e.fresh_press(Key::Right)) {
            next(game);
        } else if (e.fresh_press(Key::Left)) {
            if (player_->previous() == story::StoryPlayer::Turn::shown) game.sound->play("story_page");
        } else if (e.fresh_press(Key::Escape)) {
            player_->escape();
        }
    }
    // A turn back changes the page, and Escape or a last page can end the story, within this
    // event, so the widgets and the ending are handled here without waiting for update().
    show_page(game);
    apply_look();
    finish(game);
    // Every key and press is the story's: nothing underneath acts on it.
    return true;
}

void StoryIntro::focus_changed(Game& /*game*/, bool focused) { focused_ = focused; }

void StoryIntro::back(Game& game) {
    if (opening_ || finished_) return;
    player_->escape();
    finish(game);
}

void StoryIntro::finish(Game& game) {
    // take_ending() must be asked last: it answers true once, so asking it during a transition
    // would use up the ending and the story would never leave. A blocked ending is picked up by a
    // later update().
    if (finished_ || game.flow.transition_active() || !player_->take_ending()) return;
    finished_ = true;
    if (opening_ && !game.command_line.qa) {
        // A failed save is only reported; the story still goes on to its next screen.
        const std::string why = files::save_opening_story_seen(game.flow.story_marker());
        if (!why.empty()) std::fprintf(stderr, "Opening story marker could not be saved: %s\n", why.c_str());
    }
    if (on_finished) {
        // The callback is moved to a local and the member cleared first, because the callback may
        // open this screen again and enter() may store a new one there.
        const std::function<void()> then = std::move(on_finished);
        on_finished = nullptr;
        then();
    } else if (!opening_) {
        if (player_->replay()) {
            game.flow.show_story_library();
        } else {
            game.flow.finish_story_chapter();
        }
    } else if (player_->replay()) {
        back_to_settings(game);
    } else {
        game.flow.show_menu();
    }
}

}  // namespace yw::screens
