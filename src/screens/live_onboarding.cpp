/*
 * Works out the next thing to do in learn_walk and learn_hop and shows it. begin() ties the coach
 * to the game's current world, update() turns the frog's position, the held verb and the last
 * landing height into one LiveStep and its key text, and draw() marks the target and writes the
 * banner. Steps are not counted forward: they are derived afresh from the world, with landed_feet
 * as the only memory of earlier movement. draw() changes nothing and shows what the last update()
 * left.
 */
#include "screens/live_onboarding.h"

#include <cmath>
#include <vector>

#include "content/tutorial_lessons.h"
#include "core/rect_rules.h"
#include "platform/canvas.h"
#include "screens/mobile_pad.h"
#include "shell/game.h"
#include "ui/night_skin.h"

namespace yw::screens {

namespace {

// The coaching's mint glow (the skin's own MINT is its dark text colour).
constexpr Color GLOW = ui::night::rgb(0xbcf3ca);

// The first room's three step corners (learn_walk keeps them where they are for this).
constexpr Vec2 STEP_POINTS[3] = {{425.0, 604.0}, {580.0, 548.0}, {780.0, 492.0}};
constexpr Vec2 STEP_MARK_SIZE{45.0, 8.0};
constexpr double STEP_MARK_LEAD = 16.0;

// The y axis points down, so the feet are the bottom edge and a smaller value means a higher frog.
double feet_of(const Actor& a) {
    return a.pos.y + a.size.y;
}

LiveStep row(std::string step_id, std::string title, KeyRole keys, Gesture gesture,
             std::string target_id, std::optional<Rect> area = std::nullopt) {
    return {std::move(step_id), std::move(title), keys, gesture, std::move(target_id), area};
}

// The height limits lie one unit below the step corners (605 for 604, 549 for 548, 493 for 492),
// so a frog standing on a step counts as having reached it. Move a corner and its limit has to
// move too.
LiveStep walk_step(const World& world, double landed_feet) {
    const Actor& frog = world.player;
    const double f = feet_of(frog);
    const Vec2 c = center(frog);
    // Tested first, since the rows below would still match a frog on the top step. It must be
    // grounded, so a jump that merely passes this height does not point at the exit too early.
    if (f <= 493.0 && c.x > 750.0 && frog.grounded)
        return row("exit", "走到亮着灯的门前", KeyRole::move, Gesture::right, "exit");
    if (c.x < 330.0 && f > 605.0)
        return row("move", "向右走，靠近第一个台阶", KeyRole::move, Gesture::right, "",
                   Rect{335.0, 652.0, 42.0, 8.0});
    // The next step is the one above the height the frog last landed at, so a fall back to the
    // floor points at the first step again.
    const Vec2 next = landed_feet > 605.0   ? STEP_POINTS[0]
                      : landed_feet > 549.0 ? STEP_POINTS[1]
                                            : STEP_POINTS[2];
    // A frog that last landed at 604 is not below 605 but is below 549, so the second corner (580,
    // 548) is chosen and the mark runs from x 564 to 609.
    return row("stairs", "向右移动，同时跳上台阶", KeyRole::jump, Gesture::jump, "",
               Rect(next - Vec2{STEP_MARK_LEAD, 0.0}, STEP_MARK_SIZE));
}

// Follows the hop verb to wherever it is now: held by the player, carried by the box, or carried
// by another living actor. The order of the tests matters, because each block relies on the
// earlier ones having returned.
std::optional<LiveStep> hop_step(const World& world) {
    const Actor& frog = world.player;
    const double f = feet_of(frog);
    const Vec2 c = center(frog);
    if (f <= 451.0 && c.x > 720.0 && frog.grounded)
        return row("exit", "走向出口", KeyRole::move, Gesture::right, "exit");
    const Actor* box = world.entity("box");
    if (world.held == Verb::hop) {
        // An empty error text means the action would succeed now; otherwise the player is told to
        // walk closer.
        if (box && world.give_error("box").empty())
            return row("give", "把跳跃交给箱子", KeyRole::click, Gesture::tap, "box");
        return row("approach_box", "带着跳跃，走近箱子", KeyRole::move, Gesture::right, "box");
    }
    if (box && carries(*box, Verb::hop)) {
        const double box_x = center(*box).x;
        const bool riding = frog.grounded && frog.support == box->id;
        // Keeps the "ride" row while the frog jumps off to the right of the box. Without it the
        // banner would switch to boarding or approaching the box in mid-air.
        const bool leaping = !frog.grounded && c.x > box_x + 10.0 && f <= 500.0;
        if (riding || leaping)
            return row("ride", "等箱子升高，再向右跳", KeyRole::jump, Gesture::jump, "",
                       Rect{724.0, 450.0, 76.0, 8.0});
        // The distance is between centres and counts on either side of the box.
        if (std::abs(c.x - box_x) > 125.0)
            return row("approach_carrier", "走近箱子，准备跳上去", KeyRole::move, Gesture::right,
                       "box");
        return row("board", "跳上箱子，借它登高", KeyRole::jump, Gesture::jump, "box");
    }
    // A box that carries hop has already returned above, so this finds some other carrier; with
    // several, the first in the actors' order wins.
    for (const Actor& a : world.actors) {
        if (!a.alive || !carries(a, Verb::hop)) continue;
        const std::string name = a.id == "hopper" ? "月鳍" : "门";
        if (world.take_error(a.id).empty())
            return row("take", "借走" + name + "的跳跃", KeyRole::click, Gesture::tap, a.id);
        return row("approach_source", "走近" + name + "，取回跳跃", KeyRole::move, Gesture::right,
                   a.id);
    }
    // Nobody carries the verb: update() then keeps the step it had.
    return std::nullopt;
}

// Touch devices read the touch texts, beside the pad's glyph and marks on its controls. This is
// the one place that decides it.
bool touch_texts(const Game& game) {
    return game.is_mobile();
}

// These are names draw_pad_glyph() understands; the last return only covers a value outside the
// enum.
std::string_view glyph_of(Gesture g) {
    switch (g) {
        case Gesture::right: return "right";
        case Gesture::jump: return "jump";
        case Gesture::tap: return "tap";
    }
    return "tap";
}

// A text block placed by its first baseline.
void text_at_baseline(Canvas& canvas, Vec2 left_baseline, double width, std::string_view text,
                      double size, TextAlign align) {
    TextStyle style;
    style.size = size;
    style.color = ui::night::TEXT;
    style.align = align;
    style.max_width = width;
    style.wrap = TextWrap::None;
    const TextLayout layout = canvas.layout_text(text, style);
    canvas.draw_text_layout({left_baseline.x, left_baseline.y - layout.ascent}, layout,
                            style.color);
}

}  // namespace

std::string_view key_text(KeyRole role, bool touch) {
    switch (role) {
        case KeyRole::move:
            return touch ? "右移" : "D / →";
        case KeyRole::jump:
            return touch ? "右移 + 跳跃" : "D + 空格";
        case KeyRole::click:
            return touch ? "点按物体" : "鼠标左键";
    }
    return "";
}

std::optional<LiveStep> live_step(const World& world, std::string_view level_id,
                                  double landed_feet) {
    if (level_id == "learn_walk") return walk_step(world, landed_feet);
    if (level_id == "learn_hop") return hop_step(world);
    return std::nullopt;
}

bool LiveOnboarding::supports(std::string_view id) {
    return lessons::coached_live(id);
}

std::string LiveOnboarding::save_key(std::string_view id) {
    return "@live_v1:" + std::string(id);
}

// landed_feet keeps its old value here; begin() sets it before it is read again.
void LiveOnboarding::reset() {
    active = false;
    attempt = nullptr;
    level_id.clear();
    step = {};
    keys.clear();
}

// Needs a current world. The attempt and the active flag must be set before update(), because
// visible() tests both, and landed_feet is seeded because update() refreshes it only on the
// ground. If the coach is not visible yet, the step stays empty and draw() shows nothing until a
// later update() fills it.
void LiveOnboarding::begin(Game& game) {
    attempt = game.world;
    level_id = game.world->level.id;
    landed_feet = feet_of(game.world->player);
    step = {};
    keys.clear();
    active = true;
    update(game);
}

// Compares addresses only. When the game moves on to another world object, coaching stops until
// begin() is called for it.
bool LiveOnboarding::coaching(const Game& game) const {
    return active && game.world == attempt;
}

bool LiveOnboarding::visible(const Game& game) const {
    return coaching(game) && game.screen() == ScreenId::play &&
           game.world->state == PlayState::playing && !game.flow.editor_test;
}

void LiveOnboarding::update(Game& game) {
    if (!visible(game) || game.tongue.flight()) return;
    const World& world = *game.world;
    // Left alone during a jump, so the marked stair corner does not change until the frog lands
    // again.
    if (world.player.grounded) landed_feet = feet_of(world.player);
    if (std::optional<LiveStep> next = live_step(world, level_id, landed_feet))
        step = std::move(*next);
    // The key text is rebuilt even when no row matched, so a change of bindings or input device
    // also shows on a step that was kept.
    if (touch_texts(game)) {
        keys = std::string(key_text(step.keys, true));
    } else {
        // The keys as the player has them, or the pad's buttons while it is in use.
        const KeyHints hints = game.widgets.hints();
        switch (step.keys) {
            case KeyRole::move: keys = hints.coach_move(); break;
            case KeyRole::jump: keys = hints.coach_jump(); break;
            case KeyRole::click: keys = hints.coach_click(game.tongue.aiming_with_cursor()); break;
        }
    }
}

void LiveOnboarding::draw(Game& game, Canvas& canvas) const {
    if (!visible(game) || step.step_id.empty()) return;
    const World& world = *game.world;
    Rect marked;
    // A target actor takes precedence over an area; a step with neither draws nothing, not even
    // the banner.
    if (!step.target_id.empty()) {
        const Actor* target = world.entity(step.target_id);
        if (!target) return;  // gone: no banner either, the step will move on
        marked = game.presenter->body_rect(game, *target);
    } else if (step.target_rect) {
        marked = *step.target_rect;
    } else {
        return;
    }
    // The pulse runs between 0 and 1, one cycle taking 2 pi / 4, about 1.57 units of world time.
    // It stands still whenever the world's time does.
    const double p = 0.5 + 0.5 * std::sin(4.0 * world.time);

    // The mark: the area on screen, grown with the pulse, and a pointer above it.
    const Camera& camera = game.camera;
    const Vec2 a = camera.world_to_screen(marked.position());
    const Vec2 b = camera.world_to_screen(marked.position() + marked.size());
    // Between 7 and 10 pixels on each side, added after the conversion to screen, so the margin
    // does not change with the camera's zoom.
    const double grow = 7.0 + 3.0 * p;
    const Rect outline{a.x - grow, a.y - grow, b.x - a.x + 2.0 * grow, b.y - a.y + 2.0 * grow};
    BoxStyle ring;
    ring.fill = TRANSPARENT;
    ring.border = GLOW;
    ring.border_width = 3.0;
    ring.corner_radius = 12.0;
    canvas.draw_box(outline, ring);
    // The tip points down and floats 12 to 17 pixels above the outline, rising as the outline
    // grows.
    const Vec2 tip{outline.center().x, outline.y - 12.0 - 5.0 * p};
    const Vec2 pointer[3] = {tip, tip + Vec2{8.0, -9.0}, tip + Vec2{-8.0, -9.0}};
    canvas.draw_colored_polygon(pointer, GLOW);

    // The banner, centred at the top of the canvas.
    const double width = std::min(550.0, camera.canvas_size().x - 80.0);
    // A canvas 1280 wide gives a banner of 550 starting at x 365; below 630 the width shrinks to
    // keep 40 pixels free on each side.
    const Rect banner{(camera.canvas_size().x - width) / 2.0, 108.0, width, 82.0};
    ui::night::panel(canvas, banner);
    text_at_baseline(canvas, {banner.x + 18.0, banner.y + 32.0}, banner.w - 36.0, step.title, 26.0,
                     TextAlign::Center);
    if (!touch_texts(game)) {
        text_at_baseline(canvas, {banner.x + 18.0, banner.y + 65.0}, banner.w - 36.0, keys, 22.0,
                         TextAlign::Center);
        return;
    }
    // Touch: the pad's glyph for the gesture beside the text, and the pad's own buttons marked.
    const double middle = banner.center().x;
    draw_pad_glyph(canvas, {middle - 95.0, banner.y + 58.0}, glyph_of(step.gesture),
                   ui::night::TEXT);
    // The text starts 65 left of the middle and is half the banner plus 47 wide, so it ends 18
    // pixels inside the right edge, the same margin the title has.
    text_at_baseline(canvas, {middle - 65.0, banner.y + 65.0}, banner.w / 2.0 + 47.0, keys, 22.0,
                     TextAlign::Left);
    std::vector<PadButton> marked_pad;
    // A jump step marks both buttons, since the player moves right while jumping; a tap is made on
    // the object itself and marks neither.
    if (step.gesture != Gesture::tap) marked_pad.push_back(PadButton::right);
    if (step.gesture == Gesture::jump) marked_pad.push_back(PadButton::jump);
    for (PadButton b : marked_pad) {
        // The pad's rectangles are already canvas pixels, so no camera conversion is needed. The
        // namespace is spelled out because the local variable grow hides the function.
        canvas.draw_box(yw::grow(game.mobile->pad_rect(b), 5.0 + 2.0 * p), ring);
    }
}

}  // namespace yw::screens
