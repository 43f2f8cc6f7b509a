#pragma once
// The level map: the campaign on a painted map, seven stations to a page along the path. The
// player picks an unlocked station, reads its title, difficulty and own records in the footer
// and enters it; pages turn with the arrows, the Left and Right keys or a horizontal drag, with
// a short slide. Up and Down step through the page's stations and Enter enters the selected one
// (the pad's d-pad and A arrive as those keys). The map is the widget "LevelMap" in the
// interface; the screen "levels" mounts it and hands it the pointer first and then the keys.
//
// The page is laid out on a logical page of the safe area's shape, 1280 x 800 scaled down or
// up to fit (factor f), and drawn scaled by f at the safe area's corner.

#include <functional>
#include <string>
#include <vector>

#include "shell/screen.h"
#include "ui/button.h"
#include "ui/control.h"

namespace yw {
class Game;
}

namespace yw::screens {

class LevelMapNode;

inline constexpr int PAGE_SIZE = 7;
inline constexpr double SLIDE_SECONDS = 0.34;
// A press that travels further than this is a drag, not a click (canvas pixels).
inline constexpr double CLICK_SLOP = 14.0;
// A drag turns the page when it runs this far sideways and mostly sideways.
inline constexpr double SWIPE_DISTANCE = 72.0;
inline constexpr double SWIPE_RATIO = 1.35;

// The slide's ease: fast away, soft landing.
double slide_ease(double t);

class LevelMap : public ui::Control {
public:
    explicit LevelMap(Game& game);

    // Builds the map on the page of `selected` (a campaign position, clamped).
    void setup(int selected);
    // Follows the safe area; a new logical size ends a slide, drops the pointer and rebuilds.
    void fit_to_safe_area();
    // True when the map used the event.
    bool pointer_input(const InputEvent& e);
    void key_event(const InputEvent& e);
    // Selects an unlocked station (moving to its page).
    void choose(int position);
    void turn_page(int delta, bool animate);
    // The next unlocked station of the page (+1 up the path, −1 back down it).
    void step_station(int delta);
    void enter_selected();
    void set_focused(bool focused);
    // The slide and the ambient motion; first, a screen change asked for since the last frame.
    void advance(double dt);

    int page() const { return page_; }
    int page_count() const;
    int selected() const { return selected_; }
    bool transitioning() const { return transitioning_; }
    bool focused() const { return focused_; }
    bool tracking() const { return pointer_id_ != NO_POINTER; }
    Vec2 logical_size() const { return logical_; }
    const std::vector<LevelMapNode*>& nodes() const { return nodes_; }
    // The page now at rest (the incoming one during a slide) and the one sliding out.
    ui::Control* content() const { return content_; }
    ui::Control* outgoing() const { return outgoing_; }

private:
    static constexpr int NO_POINTER = -1;
    static constexpr int MOUSE_POINTER = -2;

    int campaign_size() const;
    int catalogue_index(int position) const;
    std::string state_of(int position) const;
    const std::string& title_of(int position) const;
    int rating_of(int position) const;
    Vec2 map_point(Vec2 p) const;
    void rebuild();
    void build_footer(ui::Control& page);
    // The selected level's records beside the footer's title; nothing before its first win.
    void add_footer_records(ui::Control& footer);
    void end_slide();
    void drop_pointer();
    void place_pages();
    ui::BaseButton* button_at(Vec2 canvas_point) const;
    // Leaving the map frees it and its buttons: that waits for the next frame, when no handler
    // of theirs is running.
    void leave(std::function<void()> action) { pending_ = std::move(action); }

    Game& game_;
    std::function<void()> pending_;
    int page_ = 0;
    int selected_ = 0;
    std::vector<LevelMapNode*> nodes_;
    ui::Control* content_ = nullptr;
    ui::Control* outgoing_ = nullptr;
    ui::Control* frog_ = nullptr;
    Vec2 frog_rest_;
    bool transitioning_ = false;
    double slide_time_ = 0.0;
    int slide_direction_ = 1;
    Vec2 rest_position_;
    int pointer_id_ = NO_POINTER;
    Vec2 press_at_;
    ui::Ref<ui::BaseButton> press_target_;
    bool moved_ = false;
    double motion_time_ = 0.0;
    bool focused_ = true;
    Vec2 logical_{1280.0, 800.0};
    bool built_ = false;
};

// The "levels" screen: the shade and the map, fed with the game node's frames and events.
class LevelMapScreen : public Screen {
public:
    LevelMapScreen() : Screen({.shows_world = false}) {}
    void enter(Game& game) override;
    void update(Game& game, double delta) override;
    // The map has the pointer before anything else (its drags turn pages).
    bool pointer_first(Game& game, const InputEvent& event) override;
    // Keys only; a button event that reaches here does nothing.
    bool input(Game& game, const InputEvent& event) override;
    void focus_changed(Game& game, bool focused) override;
    // A new window or safe area refits the map at once.
    void layout(Game& game) override { update(game, 0.0); }
    LevelMap* map() const { return map_.get(); }

private:
    ui::Ref<LevelMap> map_;
};

}  // namespace yw::screens
