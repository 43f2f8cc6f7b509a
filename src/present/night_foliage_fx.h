#pragma once
// The scene's plants as bending meshes: bodies brushing through them kick a spring, the tongue
// sweeping through them bursts them into leaves, and they grow back a moment later.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/world.h"
#include "present/art_regions.h"
#include "present/night_decor.h"
#include "present/present_math.h"
#include "present/tongue_view.h"

namespace yw::present {

struct FoliagePlant {
    Rect rect;
    const art::Picture* picture = nullptr;  // sheet
    Rect region;                            // the plant within its sheet
    bool flip = false;
    std::string key;  // kind, or "mushroom"
    double angle = 0.0;
    double speed = 0.0;
    double broken = 0.0;
    std::set<std::string> contacts;
};

struct LeafFragment {
    Vec2 pos, vel;
    double life = 0.0, angle = 0.0, spin = 0.0, size = 0.0;
    Rect source;
    const art::Picture* picture = nullptr;
};

class NightFoliageFx {
public:
    static constexpr unsigned SEED = 84371;
    static constexpr double MAX_ANGLE = 0.62;
    static constexpr double STRUCK_TIME = 1.1;
    static constexpr std::size_t MAX_FRAGMENTS = 140;

    std::vector<FoliagePlant> plants;
    std::vector<LeafFragment> fragments;

    void configure(const World& world, const NightDecor& undergrowth,
                   const std::vector<Rect>& mushrooms);
    void reset(const World& world);
    void begin_shot() { hits_.clear(); }
    // After every tongue advance in play, with the flight before and after it (after is empty
    // when the flight ended).
    void observe_tongue(const World& world, const std::optional<TongueView>& before,
                        const std::optional<TongueView>& after);
    void strike_segment(Vec2 start, Vec2 end);
    // animate: the world lives on the screen (world_lives: "play", "demo", "menu").
    void advance(const World& world, double dt, bool animate);

    static double opacity(const FoliagePlant& p);
    // Vertices of the bending mesh: 5 rows of (left, right) points, top to bottom, with their
    // texture coordinates in sheet pixels.
    struct MeshPoint {
        Vec2 pos, uv;
    };
    static std::array<MeshPoint, 10> mesh(const FoliagePlant& p);

private:
    void burst(const FoliagePlant& p, Vec2 at, double direction);
    const World* world_ = nullptr;
    std::unordered_map<std::string, Rect> previous_;
    std::set<std::size_t> hits_;
    EffectRandom random_{SEED};
};

// Where the line from the frog's centre to the flight's target enters the target (none when
// the target is gone or the line misses).
std::optional<Vec2> flight_entry_point(const World& world, const TongueView& flight);
// Index of the flight's token in the world's list, -1 when none or gone.
int flight_token_index(const World& world, const TongueView& flight);

}  // namespace yw::present
