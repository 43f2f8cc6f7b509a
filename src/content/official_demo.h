#pragma once
// The official solution of a campaign level. A level's route (a short procedure of moves, waits
// and transfers, routes/) is run once on a private recording world, which writes every step and
// transfer down as a timed command list; that list is then replayed in real time on a second,
// freshly loaded private world for the hint screen. The player's own world is never touched.
//
// Calling order: create, prepare(index), test `error`; then advance(frame seconds) once a frame
// until `finished` or `error`.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/demo_recorder.h"
#include "core/world.h"

namespace yw {

// One named stage of a level's solution, in Chinese: a 4-12 character title and a one to three
// sentence explanation.
struct GuideStage {
    std::string title;
    std::string explanation;
    bool operator==(const GuideStage&) const = default;
};
using Guide = std::vector<GuideStage>;

// Where the tongue of a replayed transfer meets its target, for the hint screen to draw.
struct TransferEffect {
    Vec2 b;
    double duration = 0.0;
};

inline constexpr std::string_view MSG_ROUTE_FAILED = "官方路线未能通关，请检查关卡变化";
inline constexpr std::string_view MSG_WAIT_FAILED = "演示等待目标未能到位";
inline constexpr std::string_view MSG_RIDE_BOX_FAILED = "未能借箱子登高";
inline constexpr std::string_view MSG_RIDE_ACTOR_FAILED = "未能借载体登高: ";  // + carrier id

class OfficialDemo {
public:
    static constexpr double DT = 1.0 / 120.0;
    // Steps of stillness before each transfer on the settling recorder (0.2833 s), so that the
    // world runs on as it does while a real tongue flies.
    static constexpr int SETTLE_STEPS = 34;
    static constexpr double STAGE_DURATION = 0.0;

    // The settling recording world.
    class PuzzleRecorder : public DemoRecorder {
    public:
        std::string take_action(std::string_view id) override;
        std::string give_action(std::string_view id) override;
        void settle_transfer();
    };

    using Readiness = std::function<bool(const World&)>;

    // The stage guide of the level at a catalogue index; empty for an unknown index.
    static Guide guide(int index);
    // Whether the level's route is recorded on the settling recorder (its route table entry).
    static bool uses_settling_recorder(int index);
    // A fresh recording world of the kind the level uses, not yet loaded.
    static std::unique_ptr<DemoRecorder> make_recorder(int index);

    // Compiles the level's solution and rewinds the replay. `error` is "" when it can be shown.
    void prepare(int index);
    // A freshly loaded replay world, rewound to the first command.
    void restart();
    // Moves the replay on by delta seconds, applying every command that falls due.
    void advance(double delta);
    // Replay length of the compiled list: ticks x 1/120 s + transfers x 0.28 s.
    double seconds() const;

    // ---- route primitives: every step is one recorded step of DT with jump held ----
    // Steps still until ready(w) holds or the world stops playing; out of steps with the test
    // still failing sets MSG_WAIT_FAILED.
    static void wait_until(DemoRecorder& w, const Readiness& ready, int limit = 1200);
    // Stands still for a number of steps, or until the world stops playing: for the few beats
    // that no fact in the world marks (the first hop of a box just given "hop").
    static void pause(DemoRecorder& w, int steps);
    // Walks to within 3 px of x and stops there once grounded. Silent when out of steps.
    static void move(DemoRecorder& w, double x, int limit = 600);
    // Walks towards x, jumping whenever it has been blocked for more than 4 steps.
    static void walk(DemoRecorder& w, double x, int limit = 1200);
    // Presses jump on the first step and steers towards x until grounded there.
    static void jump_to(DemoRecorder& w, double x, int limit = 180);
    // Boards the actor "box" and rides it until its top is above top_y.
    static void ride_box(DemoRecorder& w, double top_y);
    static void ride_actor(DemoRecorder& w, std::string_view id, double top_y);

    // ---- small readings routes share ----
    static double frog_x(const World& w);
    static double feet(const Actor& e);  // bottom edge
    // True when some tile with this id has been destroyed.
    static bool tile_gone(const World& w, std::string_view tile_id);

    // ---- state, read by the hint screen and the tools ----
    int level_index = 0;
    Guide steps;
    std::vector<DemoCommand> commands;
    std::string error;
    World world;
    int cursor = 0;
    double remaining = 0.0;
    int stage = 0;
    std::optional<DemoCommand> pending_transfer;
    std::optional<TransferEffect> transfer_effect;
    bool finished = false;
    // How the recording world ended (the replay should end the same way).
    PlayState recorded_state = PlayState::playing;

private:
    void apply(const DemoCommand& command);
};

}  // namespace yw
