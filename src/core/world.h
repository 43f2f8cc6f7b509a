#pragma once
// The whole game model of one level: tiles, the frog and the objects, dropped tokens, the
// frog's holding slot, win and loss, and the events the presentation reacts to. It has no
// clock of its own: the owner calls `step` 120 times a simulated second and asks it for
// transfers. Same layout and same inputs give bit-identical results.
//
// Where each rule lives:
//   world.cpp        loading, make_actor, entity, names
//   body_motion.cpp  collider lists, axis sweeps, rider-limited travel, move_body
//   world_step.cpp   the step, bite, destroy_actor, fail
//   transfers.cpp    take/give/token rules, reach and the blocking ray
//   snail_motion.cpp the snail's outline and crawl

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "core/rect_rules.h"
#include "core/records.h"
#include "core/snail_motion.h"

namespace yw {

inline constexpr double GRAVITY = 1450.0;
inline constexpr double PLAYER_SPEED = 235.0;
inline constexpr double JUMP_SPEED = 488.0;
inline constexpr double HOP_SPEED = 665.0;
inline constexpr double CHASE_SPEED = 130.0;
inline constexpr double REACH = 340.0;
inline constexpr double CONTACT = 0.01;
inline constexpr Rect DEFAULT_BOUNDS{40.0, 180.0, 1200.0, 530.0};

// Numbers of the step.
inline constexpr double JUMP_BUFFER_TIME = 0.16;
inline constexpr double COYOTE_TIME = 0.1;
inline constexpr double CHASE_DEAD_ZONE = 58.0;
inline constexpr double HOP_PERIOD = 1.8;
inline constexpr double OBJECT_FALL_CAP = 950.0;
inline constexpr double FROG_FALL_CAP = 1000.0;
inline constexpr double CARRIER_JUMP_SHARE = 0.25;
inline constexpr double FALL_OUT_MARGIN = 45.0;
inline constexpr double BITE_PERIOD = 0.65;
inline constexpr double BITE_REACH = 16.0;
inline constexpr double BITE_INDICATION = 0.4;
inline constexpr double HIT_FLASH = 0.2;
inline constexpr double DOOR_TOUCH_MARGIN = 5.0;
inline constexpr Vec2 TOKEN_SPACING{38.0, -16.0};  // i-th token: drop point + (i*38, -16)
inline constexpr Vec2 FALL_DROP_OFFSET{60.0, -80.0};
inline constexpr double START_INVINCIBLE = 0.65;

// Numbers of the transfers.
inline constexpr double TRANSFER_FLASH = 0.3;
inline constexpr double GIVE_GRACE = 0.6;
inline constexpr double GIVEN_HOP_DELAY = 0.4;

// The end-of-level messages; %s is filled with the biter's display name.
inline constexpr std::string_view MSG_FROG_FELL = "掉到纸页外了。换一种组合，再试一次。";
inline constexpr std::string_view MSG_FROG_BITTEN =
    "被%s的啃咬击中。先取下它的「啃咬」，或离开红色范围。";
inline constexpr std::string_view MSG_DOOR_FELL = "出口掉出纸页了。按 R 重来。";
inline constexpr std::string_view MSG_DOOR_BITTEN =
    "出口被%s咬坏了。工具清障后，及时取回「啃咬」。";

// One obstacle of a sweep, built afresh for every query. `id` views the body's own id and is
// valid only until the world changes; it is "" for a tile.
struct Collider {
    Rect rect;
    Rect previous;  // area when the current step began (a tile's own rectangle)
    std::string_view id;
    bool thin = true;
};

// The nearest solid tile on a transfer's line of sight.
struct ReachBlocker {
    Vec2 point;  // where the line enters it
    Rect rect;   // the tile's own rectangle
};

enum class DestroyReason { fall, bite };

class World {
public:
    World() = default;
    World(const World&) = default;
    World& operator=(const World&) = default;
    virtual ~World() = default;

    // ---- state ----
    int level_index = 0;
    LevelLayout level;  // deep copy of the loaded layout, never changed by play
    Actor player;
    std::vector<Actor> actors;  // dead ones stay, with alive false
    std::vector<Tile> terrain;  // the live tiles: bites write here, never into `level`
    std::vector<Token> tokens;
    Verb held = Verb::none;
    PlayState state = PlayState::playing;
    std::string death_reason;
    std::string failure_source;
    double time = 0.0;
    int transfers = 0;
    std::vector<WorldEvent> events;  // appended in order; the owner drains them
    double coyote = 0.0;
    double jump_buffer = 0.0;
    double invincible = START_INVINCIBLE;
    double facing = 1.0;
    Vec2 spawn;
    Rect bounds = DEFAULT_BOUNDS;
    SnailMotion snail_motion;

    // ---- loading (world.cpp) ----
    // Clamps index into the catalogue, stores it in level_index and loads that entry. An empty
    // catalogue loads nothing.
    void load_level(int index, const std::vector<LevelLayout>& catalogue);
    void load_layout(const LevelLayout& layout);
    static Actor make_actor(std::string_view id, Kind kind, Vec2 feet,
                            const std::vector<Verb>& verbs);
    static Vec2 body_size(Kind kind);
    // "player" gives the frog; else the first live actor with that id; nullptr for none.
    Actor* entity(std::string_view id);
    const Actor* entity(std::string_view id) const;
    static std::string_view actor_name(const Actor& e);
    static std::string_view actor_name(Kind kind);

    // ---- the step (world_step.cpp) ----
    // direction is the horizontal input -1..+1; jump_pressed only in the step a press arrives;
    // jump_held is recorded by the recording world and has no effect here.
    virtual void step(double dt, double direction, bool jump_pressed, bool jump_held = true);
    void bite(Actor& e);
    void destroy_actor(Actor& e, DestroyReason reason);
    void fail(std::string_view reason, std::string_view source = "");

    // ---- body motion (body_motion.cpp) ----
    std::vector<Collider> colliders(const Actor& e, bool horizontal) const;
    // Moves e by at most amount along axis (0 = x, 1 = y); returns the collider that stopped it.
    std::optional<Collider> sweep_axis(Actor& e, double amount, int axis,
                                       const std::vector<Collider>& surfaces) const;
    double safe_rider_travel(const Actor& e, double amount, int axis) const;
    void move_body(Actor& e, double dt);

    // ---- transfers (transfers.cpp); "" means allowed / done ----
    std::string take_error(std::string_view id, bool check_reach = true) const;
    std::string give_error(std::string_view id, bool check_reach = true) const;
    std::string token_error(int index) const;
    std::string reach_error(const Actor* e) const;      // nullptr: the empty record
    std::string reach_error(const Rect& target) const;  // a live target box (a token's square)
    std::optional<ReachBlocker> reach_blocker(const Actor* e) const;
    std::optional<ReachBlocker> reach_blocker(const Rect& target) const;
    static double line_rect_fraction(Vec2 a, Vec2 b, const Rect& r);
    virtual std::string take_action(std::string_view id);
    virtual std::string give_action(std::string_view id);
    std::string contact_action(std::string_view id, bool giving, Verb expected);
    // The token pick-up of the rules: refused as token_error says, else collect_token.
    std::string pick_token(int index);
    // Moves token `index` (which must exist) into the empty holding slot and tells of it with
    // a take event; the transfer count does not change. The tongue, landing, has made its own
    // tests.
    void collect_token(int index);
    // The index of the token with that serial in `tokens`; -1 once it is gone.
    int find_token(std::uint64_t serial) const;
    std::string apply_take(std::string_view id);
    std::string apply_give(std::string_view id);

    void emit(EventKind kind, Vec2 pos, Verb verb = Verb::none);

    // During a step, a number that stands for its live tiles: a fresh one whenever they differ
    // from those of the step before (never shared with another set of tiles); 0 outside a step.
    std::uint64_t tiles_version() const { return step_tiles_.active ? step_tiles_.version : 0; }

private:
    // Presence of a transfer's target and, with check_reach, its reach and line of sight.
    std::string target_error(const Actor* e, bool check_reach) const;
    // Whether body b is in e's collider list (after the tiles) for this axis.
    static bool blocks(const Actor& b, const Actor& e, bool horizontal);
    static bool in_group_by_id(const std::vector<const Actor*>& group, const std::string& id);
    // Bodies left out of one sweep: one body, every body with that id, every body whose id is
    // that of a group member.
    struct Leave {
        const Actor* body = nullptr;
        const std::string* id = nullptr;
        const std::vector<const Actor*>* group = nullptr;
    };
    struct SweepHit {
        bool any = false;
        const Actor* body = nullptr;  // nullptr with `any`: a tile
    };
    SweepHit sweep_world(Rect& b, double amount, int axis, const Actor& owner,
                         const Leave& out) const;
    template <int Axis>
    SweepHit sweep_on(Rect& b, double amount, const Actor& owner, const Leave& out) const;

    std::uint64_t next_token_serial_ = 1;
    // The live tiles of each axis, in terrain order, copied when a step begins: no tile changes
    // while bodies move (bites come after all motion), and sweeps read them many times a step.
    // Each list is also bucketed across the sweep (x buckets for vertical sweeps, y buckets for
    // horizontal ones) and along it, one bit per tile, so a sweep offers only tiles that can
    // share its span and lie within its reach, still in terrain order. Outside a step (a direct
    // move_body) the terrain itself is read.
    struct StepTiles {
        static constexpr double CELL = 64.0;
        struct Box {
            Rect rect;
            bool thin;
        };
        struct Buckets {
            std::vector<std::uint64_t> bits;  // cell by cell, `words` words each
            int cells = 0;
            double origin = 0.0;
            void fill(const std::vector<Box>& boxes, std::size_t words, double lo, double hi,
                      bool by_x);
            int cell(double v) const;
        };
        struct Lane {
            std::vector<Box> boxes;
            std::size_t words = 0;
            Buckets across;
            Buckets along;
            void fill(const Rect& area, bool across_x);
            // Calls visit(box) for every box whose bucket ranges meet [lo, hi] across and
            // [along_lo, along_hi] along, in list order.
            template <class Visit>
            void each(double lo, double hi, double along_lo, double along_hi, Visit&& visit) const;
        };
        Lane x;  // tiles that stop horizontal motion, bucketed by y
        Lane y;  // tiles that stop vertical motion, bucketed by x
        Rect area;  // the play area the buckets span
        bool active = false;
        std::uint64_t version = 0;
        void fill(const std::vector<Tile>& terrain, const Rect& bounds);
        // Whether the live tiles are those copied (the x list is the y list without thin ones).
        bool same_as(const std::vector<Tile>& terrain) const;
    };
    StepTiles step_tiles_;
    // The rider group of the latest rider-limited move, kept to avoid allocating.
    mutable std::vector<const Actor*> group_;
    std::vector<int> order_;
    std::vector<double> bottoms_;
};

}  // namespace yw
