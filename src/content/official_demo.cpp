/*
 * Records a level's route on one world, then replays the resulting commands against the clock on
 * another. prepare runs the route, copies out its commands, error and end state, and calls
 * restart; advance then hands the commands to apply as they fall due. The route primitives steer
 * by reading the recording world before each step, while the replay corrects nothing and relies on
 * both worlds stepping alike. A non-empty error halts the replay.
 */
#include "content/official_demo.h"

#include <cmath>

#include "content/levels.h"
#include "content/routes/route_list.h"

namespace yw {
namespace {

double sign(double v) {
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

bool playing(const World& w) {
    return w.state == PlayState::playing;
}

bool is_transfer(const DemoCommand& c) {
    return c.op == "take" || c.op == "give";
}

// Steers towards the carrier's centre afresh each step, since it moves, and jumps whenever
// grounded on anything else. Success needs the frog standing on the carrier with its top above
// top_y, which means a smaller y. A lost carrier, an ended game or 2400 steps (20 s) sets the
// failure text.
void ride(DemoRecorder& w, std::string_view id, double top_y, std::string failure) {
    for (int i = 0; i < 2400; ++i) {
        const Actor* carrier = w.entity(id);
        if (!carrier) break;
        const double dx = center(*carrier).x - OfficialDemo::frog_x(w);
        const bool jump = w.player.grounded && w.player.support != id;
        w.step(OfficialDemo::DT, std::abs(dx) > 3.0 ? sign(dx) : 0.0, jump);
        carrier = w.entity(id);
        if (carrier && w.player.support == id && carrier->pos.y < top_y) return;
        if (!playing(w)) break;
    }
    w.error = std::move(failure);
}

}  // namespace

// ---- recorders ----

std::string OfficialDemo::PuzzleRecorder::take_action(std::string_view id) {
    // The wait comes first, so the transfer meets the world as it stands 34 steps later, when the
    // target may have moved.
    settle_transfer();
    return DemoRecorder::take_action(id);
}

std::string OfficialDemo::PuzzleRecorder::give_action(std::string_view id) {
    settle_transfer();
    return DemoRecorder::give_action(id);
}

void OfficialDemo::PuzzleRecorder::settle_transfer() {
    for (int i = 0; i < SETTLE_STEPS; ++i) step(DT, 0.0, false);
}

bool OfficialDemo::uses_settling_recorder(int index) {
    const routes::RouteEntry* entry = routes::route_for(index);
    return entry && entry->recorder == routes::Recorder::settling;
}

std::unique_ptr<DemoRecorder> OfficialDemo::make_recorder(int index) {
    if (uses_settling_recorder(index)) return std::make_unique<PuzzleRecorder>();
    return std::make_unique<DemoRecorder>();
}

Guide OfficialDemo::guide(int index) {
    const routes::RouteEntry* entry = routes::route_for(index);
    return entry ? entry->guide(index) : Guide{};
}

// ---- compiling and replaying ----

void OfficialDemo::prepare(int index) {
    level_index = index;
    steps = guide(index);
    std::unique_ptr<DemoRecorder> recorder = make_recorder(index);
    recorder->load_level(index, levels::all());
    if (const routes::RouteEntry* entry = routes::route_for(index)) entry->run(*this, *recorder);
    commands = recorder->commands;
    error = recorder->error;
    recorded_state = recorder->state;
    // A route can run to its end without an error and still not win; a level with no route lands
    // here too.
    if (recorder->state != PlayState::won && error.empty()) error = std::string(MSG_ROUTE_FAILED);
    restart();
}

// Leaves commands and error alone, so after a failed transfer advance stays stopped until prepare
// sets error anew.
void OfficialDemo::restart() {
    world = World();
    world.load_level(level_index, levels::all());
    cursor = 0;
    stage = 0;
    remaining = 0.0;
    finished = false;
    transfer_effect.reset();
    pending_transfer.reset();
}

void OfficialDemo::advance(double delta) {
    if (finished || !error.empty()) return;
    // Time left on the last command started; a negative rest is owed to the next ones. From 0, a
    // 1/60 s frame runs three 1/120 s ticks (-1/60, -1/120, 0) and leaves 1/120; the next such
    // frame runs two.
    remaining -= delta;
    while (remaining <= 0.0) {
        // A transfer is applied only after its duration has passed and before the next command
        // starts, so the world stands still while the tongue is drawn.
        if (pending_transfer) {
            const DemoCommand transfer = *pending_transfer;
            pending_transfer.reset();
            transfer_effect.reset();
            apply(transfer);
            if (!error.empty()) return;
        }
        if (cursor >= static_cast<int>(commands.size())) break;
        const DemoCommand& command = commands[static_cast<std::size_t>(cursor)];
        cursor += 1;
        if (is_transfer(command)) {
            pending_transfer = command;
            const Vec2 o = center(world.player);
            Vec2 b = o;
            if (const Actor* target = world.entity(command.target)) {
                const Vec2 e = center(*target);
                // The fraction runs from frog to target, 0.5 being halfway; clamping a negative
                // one to 0 keeps the point at the frog's centre.
                const double f = World::line_rect_fraction(o, e, rect(*target));
                b = o + (e - o) * std::max(0.0, f);
            }
            transfer_effect = TransferEffect{b, command.duration};
        } else {
            apply(command);
        }
        remaining += command.duration;
        if (!error.empty()) return;
    }
    if (cursor >= static_cast<int>(commands.size()) && remaining <= 0.0 && !pending_transfer) {
        finished = true;
    }
}

void OfficialDemo::apply(const DemoCommand& command) {
    if (command.op == "tick") {
        transfer_effect.reset();
        world.step(DT, command.direction, command.jump, command.held);
    } else if (command.op == "stage") {
        transfer_effect.reset();
        stage = command.index;
    } else if (is_transfer(command)) {
        const std::string message = command.op == "take" ? world.take_action(command.target)
                                                         : world.give_action(command.target);
        // A non-empty message means the transfer failed, and the commands after it were recorded
        // in a world where it succeeded.
        if (!message.empty()) {
            error = message;
            finished = true;
        }
    }
}

double OfficialDemo::seconds() const {
    double total = 0.0;
    for (const DemoCommand& c : commands) total += c.duration;
    return total;
}

// ---- route primitives ----

void OfficialDemo::wait_until(DemoRecorder& w, const Readiness& ready, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (!playing(w) || ready(w)) return;
        w.step(DT, 0.0, false);
    }
    if (!ready(w)) w.error = std::string(MSG_WAIT_FAILED);
}

void OfficialDemo::pause(DemoRecorder& w, int steps) {
    for (int i = 0; i < steps && playing(w); ++i) w.step(DT, 0.0, false);
}

void OfficialDemo::move(DemoRecorder& w, double x, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (!playing(w)) return;
        const double dx = x - frog_x(w);
        if (std::abs(dx) <= 3.0 && w.player.grounded) return;
        w.step(DT, std::abs(dx) > 3.0 ? sign(dx) : 0.0, false);
    }
}

void OfficialDemo::walk(DemoRecorder& w, double x, int limit) {
    int stuck = 0;
    for (int i = 0; i < limit; ++i) {
        if (!playing(w)) return;
        const double before = frog_x(w);
        const double dx = x - before;
        // Unlike move, this can return in mid-air.
        if (std::abs(dx) < 3.0) return;
        // Five steps in a row of under 0.2 px count as blocked, so the sixth presses jump if the
        // frog is grounded.
        w.step(DT, sign(dx), stuck > 4 && w.player.grounded);
        stuck = std::abs(frog_x(w) - before) < 0.2 ? stuck + 1 : 0;
    }
}

void OfficialDemo::jump_to(DemoRecorder& w, double x, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (!playing(w)) return;
        const double dx = x - frog_x(w);
        // Skipping this test on the first step forces the jump even when the frog already stands
        // at x.
        if (i > 0 && std::abs(dx) <= 3.0 && w.player.grounded) return;
        w.step(DT, std::abs(dx) > 3.0 ? sign(dx) : 0.0, i == 0);
    }
}

void OfficialDemo::ride_box(DemoRecorder& w, double top_y) {
    ride(w, "box", top_y, std::string(MSG_RIDE_BOX_FAILED));
}

void OfficialDemo::ride_actor(DemoRecorder& w, std::string_view id, double top_y) {
    ride(w, id, top_y, std::string(MSG_RIDE_ACTOR_FAILED) + std::string(id));
}

double OfficialDemo::frog_x(const World& w) {
    return center(w.player).x;
}

double OfficialDemo::feet(const Actor& e) {
    return e.pos.y + e.size.y;
}

bool OfficialDemo::tile_gone(const World& w, std::string_view tile_id) {
    for (const Tile& t : w.terrain) {
        // Relies on a destroyed tile staying in the list with hp 0; an unknown id gives false.
        if (t.id == tile_id && t.hp == 0) return true;
    }
    return false;
}

}  // namespace yw
