/*
 * Builds one page of the campaign map as a widget tree and turns pointer, keys and frame time into
 * selections, page turns and screen changes. A new selection, page or logical size goes through
 * rebuild(), which replaces the whole content page from page_, selected_ and logical_. An animated
 * page turn keeps the old page as outgoing_ until the slide ends, and transitioning_ holds off
 * further selections and turns meanwhile. Screen changes wait in pending_ until the next
 * advance(), because running one may free the map. setup() comes first, since it builds the first
 * page.
 */
#include "screens/level_map.h"

#include <algorithm>
#include <cmath>

#include "files/personal_records.h"
#include "platform/utf8.h"
#include "present/art_regions.h"
#include "screens/level_map_effects.h"
#include "screens/level_map_node.h"
#include "shell/game.h"
#include "ui/difficulty_moon.h"
#include "ui/night_widgets.h"
#include "ui/record_line.h"
#include "ui/ui_root.h"
#include "ui/widgets.h"

namespace yw::screens {

namespace {

using ui::night::rgb;

constexpr Vec2 MAP_FRAME{1280.0, 800.0};
constexpr Color MAP_SHADE = rgb(0x123645);
constexpr Color TITLE_INK = rgb(0x183047);
constexpr Color ARROW_COLOUR = rgb(0xfff8df);
constexpr Color RECORD_INK = rgb(0x5f6b70);
constexpr Color ARROW_DISABLED{1.0, 0.96, 0.85, 0.25};
constexpr Vec2 FOOTER_SIZE{900.0, 102.0};
constexpr Vec2 FROG_SIZE{48.0, 42.0};
const std::string NO_TITLE;

int glyph_count(const std::string& text) {
    // Counts decoded characters, not bytes: a common Chinese character takes three bytes in UTF-8
    // and would make the title pill far too wide.
    return static_cast<int>(utf8_decode(text).size());
}

// A glyph button with no box: the page arrows over the painting.
ui::Button& arrow(ui::Control& parent, const std::string& glyph, const std::string& name,
                  const Rect& r, std::function<void()> action) {
    auto& b = parent.add<ui::Button>(glyph, name);
    b.set_flat(true);
    b.set_rect(r);
    b.add_font_size_override("font_size", 64);
    for (const char* key :
         {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color"}) {
        b.add_color_override(key, ARROW_COLOUR);
    }
    b.add_color_override("font_disabled_color", ARROW_DISABLED);
    b.set_cursor(ui::Cursor::PointingHand);
    b.on_pressed = std::move(action);
    return b;
}

}  // namespace

// Cubic ease-out with t clamped to 0 … 1: at t = 0.5, u is 0.5 and the result 1 − 0.125 = 0.875,
// so most of the way is covered in the first half.
double slide_ease(double t) {
    const double u = 1.0 - std::clamp(t, 0.0, 1.0);
    return 1.0 - u * u * u;
}

LevelMap::LevelMap(Game& game) : Control("LevelMap"), game_(game) {
    set_mouse_filter(ui::MouseFilter::Ignore);
    // During a slide a page lies up to one full width beside the map; clipping keeps that part
    // from showing.
    set_clip_children(true);
}

int LevelMap::campaign_size() const {
    return static_cast<int>(game_.catalog.campaign.size());
}

int LevelMap::page_count() const {
    // Rounds up: 15 stations give (15 + 6) / 7 = 3 pages. An empty campaign still has one page, so
    // the clamp in turn_page() keeps a valid range.
    return std::max(1, (campaign_size() + PAGE_SIZE - 1) / PAGE_SIZE);
}

// Unchecked: the caller must have tested `position` against campaign_size(). The result indexes
// catalog.levels and needs a range check of its own.
int LevelMap::catalogue_index(int position) const {
    return game_.catalog.campaign[static_cast<std::size_t>(position)];
}

std::string LevelMap::state_of(int position) const {
    // Positions outside the campaign count as locked, so with an empty campaign the footer's enter
    // button is disabled and no frog is placed.
    if (position < 0 || position >= campaign_size()) return "locked";
    return game_.flow.campaign_level_state(catalogue_index(position));
}

// Returns a reference, so the fallback is the long-lived NO_TITLE and not a temporary.
const std::string& LevelMap::title_of(int position) const {
    if (position < 0 || position >= campaign_size()) return NO_TITLE;
    const int index = catalogue_index(position);
    if (index < 0 || index >= static_cast<int>(game_.catalog.levels.size())) return NO_TITLE;
    return game_.catalog.levels[static_cast<std::size_t>(index)].title;
}

int LevelMap::rating_of(int position) const {
    const int index = position >= 0 && position < campaign_size() ? catalogue_index(position) : -1;
    if (index < 0 || index >= static_cast<int>(game_.catalog.levels.size())) return 1;
    return game_.catalog.rating(game_.catalog.levels[static_cast<std::size_t>(index)].id);
}

// Scales each axis on its own, just as the stretched painting does, so stations stay on their
// painted spots. On a 1600 x 800 page, x = 640 becomes 800 while y is unchanged.
Vec2 LevelMap::map_point(Vec2 p) const {
    return {p.x * logical_.x / MAP_FRAME.x, p.y * logical_.y / MAP_FRAME.y};
}

void LevelMap::setup(int selected) {
    // The inner max keeps the upper bound at 0 for an empty campaign, where campaign_size() - 1
    // would be -1 and the clamp range invalid.
    selected_ = std::clamp(selected, 0, std::max(0, campaign_size() - 1));
    page_ = selected_ / PAGE_SIZE;
    // With built_ false, fit_to_safe_area() stores the size without rebuilding, so the page is
    // built just once, by the call below.
    built_ = false;
    fit_to_safe_area();
    rebuild();
}

void LevelMap::fit_to_safe_area() {
    const Rect safe = game_.camera.safe_rect();
    const double f = std::min(safe.w / MAP_FRAME.x, safe.h / MAP_FRAME.y);
    if (f <= 0.0) return;
    // The tighter axis sets f and the other gets the surplus: a safe area of 2400 x 1200 gives f =
    // min(1.875, 1.5) = 1.5 and a logical page of 1600 x 800.
    const Vec2 logical = safe.size() / f;
    set_position(safe.position() - game_.camera.ui_center_offset());
    set_scale({f, f});
    set_size(logical);
    // This runs every frame, so an unchanged logical size must stop here. Position and scale are
    // already applied, which is enough when the safe area only moves or grows in proportion.
    if (built_ && logical == logical_) return;
    logical_ = logical;
    if (!built_) return;
    // Both pages and the pressed button belong to the old layout, so the slide and the press are
    // given up before the page is replaced.
    end_slide();
    drop_pointer();
    rebuild();
}

void LevelMap::rebuild() {
    // The free is queued because a station's own on_pressed gets here through choose() and its
    // button must last until that handler returns. In an animated turn content_ is already null,
    // which spares the outgoing page.
    if (content_) content_->queue_free();
    content_ = nullptr;
    // frog_ and nodes_ point into the old page; clearing them keeps advance() and nodes() from
    // reaching widgets about to go.
    frog_ = nullptr;
    nodes_.clear();
    built_ = true;

    auto& page = add<ui::Control>("MapPage");
    page.set_mouse_filter(ui::MouseFilter::Ignore);
    page.set_rect({rest_position_, logical_});
    content_ = &page;

    auto& painting = page.add<ui::Picture>(art::LEVEL_MAP.path, Rect{}, "MapPicture");
    painting.set_fit(ui::FitMode::Stretch);
    painting.set_rect({{0, 0}, logical_});
    painting.set_mouse_filter(ui::MouseFilter::Ignore);
    // The effects read the map's clock through a callback. motion_time_ outlives each rebuild, so
    // the motion doesn't jump when a station is chosen.
    auto& effects = page.add<LevelMapEffects>([this] { return motion_time_; });
    effects.set_rect({{0, 0}, logical_});

    const ui::night::BuildContext ctx{&page, game_.is_mobile(), true};
    auto& back = ui::night::button(ctx, "返回菜单", {24, 24, 184, 60},
                                   [this] { leave([this] { game_.flow.show_menu(); }); });
    back.add_font_size_override("font_size", 25);
    back.set_name("MapBack");

    const int first = page_ * PAGE_SIZE;
    // The last page may be short: with 16 stations, page 2 starts at 14 and holds min(7, 2) = 2.
    const int count = std::min(PAGE_SIZE, campaign_size() - first);
    for (int i = 0; i < count; ++i) {
        const int position = first + i;
        // `position` counts through the whole campaign while `i` is the slot on this page;
        // MAP_POINTS is indexed by slot, so every page uses the same spots.
        auto& node = page.add<LevelMapNode>(position, state_of(position), position == selected_,
                                            rating_of(position));
        node.set_scale({STATION_SCALE, STATION_SCALE});
        // Subtracting the scaled centre puts the middle of the station, not its corner, on the map
        // point.
        node.set_position(map_point(art::MAP_POINTS[i]) - STATION_CENTRE * STATION_SCALE);
        node.on_pressed = [this, position] { choose(position); };
        nodes_.push_back(&node);
    }

    const int slot = selected_ - first;
    ui::Panel* title_pill = nullptr;
    if (slot >= 0 && slot < count && state_of(selected_) != "locked") {
        const Vec2 point = map_point(art::MAP_POINTS[slot]);
        auto& frog = page.add<ui::Picture>(ui::night::FROG_FRONT_PATH, ui::night::FROG_FRONT_REGION,
                                           "MapFrog");
        frog.set_fit(ui::FitMode::Stretch);
        frog.set_mouse_filter(ui::MouseFilter::Ignore);
        frog.fallback = ui::night::draw_frog_fallback;
        // Half of the frog's width of 48 to the left centres it on the station's x.
        frog_rest_ = point + Vec2{-24.0, 35.0};
        frog.set_rect({frog_rest_, FROG_SIZE});
        // The pivot is the middle of the bottom edge, so the squash and stretch in advance() leave
        // the feet in place.
        frog.set_pivot({24.0, 42.0});
        frog_ = &frog;

        const std::string& title = title_of(selected_);
        // Allows 18 per character plus 24 of padding: ten characters give 204, while five would
        // give 114 and get the minimum of 126.
        const double width = std::max(126.0, glyph_count(title) * 18.0 + 24.0);
        // Keeps the pill 10 inside the page: a station at x = 60 with width 126 would start at -3
        // and is moved to 10. The inner max keeps the bounds in order if the title is wider than
        // the page.
        const double x =
            std::clamp(point.x - width / 2.0, 10.0, std::max(10.0, logical_.x - width - 10.0));
        auto& panel = page.add<ui::Panel>("MapTitle");
        title_pill = &panel;
        panel.set_style(ui::night::skin("panel"));
        panel.set_rect({x, point.y + 76.0, width, 30.0});
        panel.set_mouse_filter(ui::MouseFilter::Ignore);
        auto& label = panel.add<ui::Label>(title, "MapTitleText");
        label.set_rect({{0, 0}, {width, 30.0}});
        label.set_font_size(18);
        label.set_color(TITLE_INK);
        label.set_align(TextAlign::Center);
        label.set_valign(ui::VAlign::Center);
        label.set_mouse_filter(ui::MouseFilter::Ignore);
    }

    const double arrow_y = 0.46 * logical_.y - 32.0;
    arrow(page, "‹", "MapPrev", {8, arrow_y, 56, 64}, [this] {
        turn_page(-1, true);
    }).set_disabled(page_ == 0);
    arrow(page, "›", "MapNext", {logical_.x - 64.0, arrow_y, 56, 64}, [this] {
        turn_page(1, true);
    }).set_disabled(page_ >= page_count() - 1);

    build_footer(page);
    // The stations low on the page (the first two of each) put their title where the footer's
    // top edge lies: drawn after the footer it stays whole, a tab over the footer's rim.
    if (title_pill) page.move_child(*title_pill, page.child_count() - 1);
    // LevelMapScreen::enter() hands this value to setup(), so the map reopens on the last
    // selection.
    game_.flow.map_selected = selected_;
}

void LevelMap::build_footer(ui::Control& page) {
    auto& footer = page.add<ui::Panel>("MapFooter");
    footer.set_style(ui::night::skin("panel"));
    footer.set_rect(
        {(logical_.x - FOOTER_SIZE.x) / 2.0, logical_.y - 126.0, FOOTER_SIZE.x, FOOTER_SIZE.y});
    footer.set_mouse_filter(ui::MouseFilter::Ignore);

    auto& heading = footer.add<ui::Label>(station_number(selected_) + "  " + title_of(selected_),
                                          "MapFooterTitle");
    heading.set_rect({28, 21, 540, 60});
    heading.set_font_size(28);
    heading.set_color(TITLE_INK);
    heading.set_valign(ui::VAlign::Center);
    heading.set_mouse_filter(ui::MouseFilter::Ignore);

    add_footer_records(footer);

    auto& moon = footer.add<ui::DifficultyMoon>(rating_of(selected_), "MapFooterMoon");
    moon.set_rect({580, 24, 54, 54});
    moon.set_mouse_filter(ui::MouseFilter::Ignore);

    const bool locked = state_of(selected_) == "locked";
    const ui::night::BuildContext ctx{&footer, game_.is_mobile(), true};
    auto& enter = ui::night::button(
        ctx, locked ? "未解锁" : "进入关卡", {656, 17, 220, 68}, [this] { enter_selected(); },
        true);
    enter.add_font_size_override("font_size", 27);
    enter.set_name("MapEnter");
    enter.set_disabled(locked);
}

void LevelMap::add_footer_records(ui::Control& footer) {
    const int index =
        selected_ >= 0 && selected_ < campaign_size() ? catalogue_index(selected_) : -1;
    if (index < 0 || index >= static_cast<int>(game_.catalog.levels.size())) return;
    const files::LevelRecord record = files::level_record(
        game_.flow.records, game_.catalog.levels[static_cast<std::size_t>(index)].id);
    // A small block before the moon, clear of the longest title on the left.
    const auto line = [&footer](std::string text, bool official, double y, const char* name) {
        auto& l = footer.add<ui::RecordLine>(std::move(text), false, official, name);
        l.set_rect({390, y, 186, 32});
        l.set_align(TextAlign::Left);
        l.set_text_size(19);
        l.set_color(RECORD_INK);
    };
    // Each record is drawn only when it has a value. The rows have fixed heights, so a missing
    // first line doesn't move the second.
    if (record.transfers) {
        line("最少转交 " + std::to_string(*record.transfers) + " 次", record.official, 19,
             "MapRecordTransfers");
    }
    if (record.seconds)
        line("最快 " + files::clock_text(*record.seconds), false, 51, "MapRecordTime");
}

void LevelMap::choose(int position) {
    // A rebuild in mid-slide would replace the incoming page and put the new one at rest, hence
    // the refusal while transitioning_.
    if (transitioning_ || position < 0 || position >= campaign_size()) return;
    if (state_of(position) == "locked") return;
    selected_ = position;
    page_ = position / PAGE_SIZE;
    rebuild();
    game_.sound->play("ui_select");
}

void LevelMap::turn_page(int delta, bool animate) {
    if (transitioning_) return;
    const int target = std::clamp(page_ + delta, 0, page_count() - 1);
    // At either end the clamp gives the current page again; leaving here means no sound and no
    // slide.
    if (target == page_) return;
    game_.sound->play("ui_page");
    if (animate && content_) {
        // Moving the page to outgoing_ and clearing content_ keeps rebuild() from freeing it while
        // it still has to slide out.
        outgoing_ = content_;
        content_ = nullptr;
        transitioning_ = true;
        slide_time_ = 0.0;
        slide_direction_ = delta > 0 ? 1 : -1;
    }
    page_ = target;
    const int first = page_ * PAGE_SIZE;
    const int count = std::min(PAGE_SIZE, campaign_size() - first);
    // Selects the page's first "available" station, or its first station when none has that state.
    selected_ = first;
    for (int i = 0; i < count; ++i) {
        if (state_of(first + i) == "available") {
            selected_ = first + i;
            break;
        }
    }
    rebuild();
    // rebuild() puts the new page at its rest position; this moves it one width aside at once, so
    // it isn't drawn in place before the slide starts.
    if (transitioning_) place_pages();
}

void LevelMap::enter_selected() {
    if (transitioning_ || selected_ < 0 || selected_ >= campaign_size()) return;
    const int index = catalogue_index(selected_);
    // The index is captured by value, so the level entered is the one selected now, whatever
    // changes before the action runs.
    leave([this, index] { game_.flow.select_campaign_level(index); });
}

void LevelMap::set_focused(bool focused) {
    focused_ = focused;
    if (focused) return;
    // Losing focus cancels the press without a click and finishes the slide at once; advance()
    // then holds the ambient motion still.
    drop_pointer();
    end_slide();
}

// Both pages use the same eased fraction, so their edges stay joined. With w = 1280, direction 1
// and e = 0.875 the new page is at x = 160 and the old one at -1120, relative to rest.
void LevelMap::place_pages() {
    const double t = std::clamp(slide_time_ / SLIDE_SECONDS, 0.0, 1.0);
    const double e = slide_ease(t);
    const double w = logical_.x;
    if (content_)
        content_->set_position(rest_position_ + Vec2{slide_direction_ * w * (1.0 - e), 0.0});
    if (outgoing_) outgoing_->set_position(rest_position_ - Vec2{slide_direction_ * w * e, 0.0});
}

void LevelMap::end_slide() {
    if (outgoing_) outgoing_->queue_free();
    outgoing_ = nullptr;
    transitioning_ = false;
    slide_time_ = 0.0;
    if (content_) content_->set_position(rest_position_);
}

void LevelMap::advance(double dt) {
    if (pending_) {
        // The action is moved to a local because it may destroy this map and pending_ with it.
        // After the call no member may be touched, hence the return.
        const std::function<void()> action = std::move(pending_);
        pending_ = nullptr;
        action();  // may free this map
        return;
    }
    if (transitioning_) {
        slide_time_ += std::max(0.0, dt);
        place_pages();
        if (slide_time_ >= SLIDE_SECONDS) end_slide();
    }
    // An unfocused map stops its clock here, so the motion resumes from the same phase.
    if (!focused_) return;
    motion_time_ += std::max(0.0, dt);
    if (frog_) {
        // One bob lasts 2π / 2.4, about 2.6 seconds. Width and height change in opposite senses:
        // at wave = 1 the scale is 1.018 by 0.975.
        const double wave = std::sin(2.4 * motion_time_);
        frog_->set_position(frog_rest_ + Vec2{0.0, 1.5 * wave});
        frog_->set_scale({1.0 + 0.018 * wave, 1.0 - 0.025 * wave});
    }
}

void LevelMap::key_event(const InputEvent& e) {
    if (!e.fresh_press()) return;
    switch (e.key) {
        case Key::Left: turn_page(-1, true); break;
        case Key::Right: turn_page(1, true); break;
        // The path climbs the map as the numbers grow: Up is the next station.
        case Key::Up: step_station(1); break;
        case Key::Down: step_station(-1); break;
        case Key::Enter:
        case Key::Space: enter_selected(); break;
        // leave() doesn't look at transitioning_, so Escape is accepted during a slide too.
        case Key::Escape: leave([this] { game_.flow.show_menu(); }); break;
        default: break;
    }
}

void LevelMap::step_station(int delta) {
    if (transitioning_) return;
    const int first = page_ * PAGE_SIZE;
    // On a short last page the campaign's end is the limit: with 16 stations and first = 14, last
    // is min(21, 16) - 1 = 15.
    const int last = std::min(first + PAGE_SIZE, campaign_size()) - 1;
    // Locked stations are passed over; at the page's end the selection stays where it is.
    for (int p = selected_ + delta; p >= first && p <= last; p += delta) {
        if (state_of(p) == "locked") continue;
        choose(p);
        return;
    }
}

// Climbs from the widget under the point to the nearest enclosing button, as the hit may be a
// child of it. A disabled button ends the search with null, and so does reaching the map itself.
ui::BaseButton* LevelMap::button_at(Vec2 canvas_point) const {
    for (ui::Control* c = game_.widgets.root().control_at(canvas_point); c; c = c->parent()) {
        if (c == this) return nullptr;
        if (auto* b = dynamic_cast<ui::BaseButton*>(c)) return b->disabled() ? nullptr : b;
    }
    return nullptr;
}

void LevelMap::drop_pointer() {
    // Only the pressed look is undone; press() isn't called, so dropping the pointer never
    // triggers the button.
    if (ui::BaseButton* b = press_target_.get()) b->press_effect().button_up();
    press_target_ = nullptr;
    pointer_id_ = NO_POINTER;
    moved_ = false;
}

bool LevelMap::pointer_input(const InputEvent& e) {
    const bool mouse_button =
        (e.type == InputType::MouseButtonPressed || e.type == InputType::MouseButtonReleased) &&
        e.button == MouseButton::Left;
    const bool handled = e.is_touch() || mouse_button || e.type == InputType::MouseMoved;
    if (!handled) return false;
    // Mouse events emulated from touches are swallowed, or one tap would be handled twice.
    if (e.is_mouse() && e.emulated) return true;
    if (transitioning_) return true;

    const int id = e.is_touch() ? e.finger : MOUSE_POINTER;
    const bool press = e.type == InputType::TouchDown || e.type == InputType::MouseButtonPressed;
    const bool release = e.type == InputType::TouchUp || e.type == InputType::MouseButtonReleased;

    if (press) {
        if (pointer_id_ != NO_POINTER) return true;  // a second finger changes nothing
        pointer_id_ = id;
        press_at_ = e.position;
        moved_ = false;
        press_target_ = button_at(e.position);
        if (ui::BaseButton* b = press_target_.get()) b->press_effect().button_down();
        return true;
    }
    if (pointer_id_ != id) {
        // Hover belongs to the interface while nothing is held.
        return e.type != InputType::MouseMoved;
    }
    const Vec2 travel = e.position - press_at_;
    if (!release) {
        if (!moved_ && travel.length() > CLICK_SLOP) {
            // Stays set until the pointer is dropped: a press that strays beyond CLICK_SLOP and
            // comes back no longer clicks.
            moved_ = true;
            if (ui::BaseButton* b = press_target_.get()) b->press_effect().button_up();
        }
        return true;
    }

    // Both values are read before drop_pointer() clears them, and the pointer is dropped before
    // any action that may rebuild the page.
    ui::BaseButton* target = press_target_.get();
    const bool was_moved = moved_;
    drop_pointer();
    // A travel of (-100, 60) passes both tests, 100 > 72 and 100 > 81, and opens the next page;
    // (-100, 80) fails the second, 100 against 108.
    if (std::abs(travel.x) > SWIPE_DISTANCE &&
        std::abs(travel.x) > SWIPE_RATIO * std::abs(travel.y)) {
        turn_page(travel.x < 0.0 ? 1 : -1, true);
        return true;
    }
    // A click needs the release over the same, still enabled button that took the press.
    if (target && !was_moved && travel.length() <= CLICK_SLOP && button_at(e.position) == target) {
        target->press();
    }
    return true;
}

void LevelMapScreen::enter(Game& game) {
    // The shade is added before the map so that it lies beneath it, and it spans the whole canvas,
    // including the margins outside the safe area.
    auto& shade = game.widgets.node().add<ui::ColorRect>(MAP_SHADE, "MapShade");
    shade.set_rect({-game.camera.ui_center_offset(), game.camera.canvas_size()});
    shade.set_mouse_filter(ui::MouseFilter::Ignore);
    auto& map = game.widgets.node().add<LevelMap>(game);
    map_ = &map;
    map.setup(game.flow.map_selected);
}

void LevelMapScreen::update(Game& /*game*/, double delta) {
    LevelMap* map = map_.get();
    if (!map) return;
    // Fitting comes first so that the slide uses the current page width; advance() comes last
    // because it may free the map.
    map->fit_to_safe_area();
    map->advance(delta);
}

bool LevelMapScreen::pointer_first(Game& /*game*/, const InputEvent& e) {
    LevelMap* map = map_.get();
    return map && map->pointer_input(e);
}

bool LevelMapScreen::input(Game& /*game*/, const InputEvent& e) {
    LevelMap* map = map_.get();
    if (!map) return false;
    if (e.type == InputType::KeyPressed || e.type == InputType::KeyReleased) map->key_event(e);
    // While the map exists all events are consumed here, also those it ignores.
    return true;
}

void LevelMapScreen::focus_changed(Game& /*game*/, bool focused) {
    if (LevelMap* map = map_.get()) map->set_focused(focused);
}

}  // namespace yw::screens
