#pragma once
// Deterministic noise for the forge. Every picture is drawn from fixed seeds, so the same build
// draws the same pixels; nothing here reads the clock or any global generator.

#include <cstdint>

namespace yw::forge {

// A small seeded generator (splitmix64): the same seed gives the same sequence everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    uint64_t next();
    double uniform();  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    uint64_t state_;
};

// Hash of a lattice point to [0, 1).
double lattice(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1]. A period > 0 wraps the lattice so the noise tiles every
// `period` units along that axis.
double value_noise(double x, double y, uint32_t seed, int period_x = 0, int period_y = 0);

// Sum of octaves, each twice the frequency and `gain` the weight of the last, normalised to
// [0, 1]. Periods double with the frequency, so a tiling base stays tiling.
double fbm(double x, double y, uint32_t seed, int octaves, double gain = 0.5, int period_x = 0,
           int period_y = 0);

// Cellular noise: distances to the nearest (f1) and second nearest (f2) of one jittered point
// per unit cell, and a hash of the nearest cell in [0, 1). A period > 0 wraps the cells.
struct Cells {
    double f1, f2, id;
};
Cells worley(double x, double y, uint32_t seed, int period_x = 0, int period_y = 0);

}  // namespace yw::forge
