#pragma once
// Wood chips that burst out of a wooden tile when it is bitten. The generator is seeded at every
// level start, so the same bites throw the same chips.

#include <vector>

#include "core/records.h"
#include "present/present_math.h"

namespace yw::present {

class NightWoodFx {
public:
    static constexpr unsigned SEED = 9417;
    static constexpr std::size_t MAX_FRAGMENTS = 120;
    static constexpr double FLASH_TIME = 0.14;

    struct Fragment {
        Vec2 pos, vel;
        double angle = 0.0, spin = 0.0, size = 0.0, life = 0.0, total = 0.0;
        int piece = 0;
    };
    struct Flash {
        Rect rect;
        double life = 0.0;
    };
    std::vector<Fragment> fragments;
    std::vector<Flash> flashes;

    void reset();
    // A tile's hp dropped and it is still ≥ 0: hp 0 throws a broken burst, else a small one.
    void emit(const Tile& tile);
    void advance(double dt);

private:
    EffectRandom random_{SEED};
};

}  // namespace yw::present
