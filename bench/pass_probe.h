#pragma once
// The unit every frame of the benchmarks is measured in: one alpha-blended full-screen textured
// quad, timed in the same run as the frames it measures (the slope between frames of 1 and of
// 5 such quads, so clearing and presenting are not counted in it). Ratios to it hold across
// machines and machine load where milliseconds do not.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace yw::bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The full-screen pass: a half-transparent picture as large as the window, drawn over the whole
// canvas pixel for pixel with linear filtering (what the ground cache's blit used to be),
// `quads` times.
class PassProbe {
public:
    explicit PassProbe(Platform& platform) : platform_(platform) {
        const int w = static_cast<int>(platform.window_size().x), h = static_cast<int>(platform.window_size().y);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        std::uint32_t seed = 12345u;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            seed = seed * 1664525u + 1013904223u;
            rgba[i] = static_cast<std::uint8_t>(seed >> 24);
            rgba[i + 1] = static_cast<std::uint8_t>(seed >> 16);
            rgba[i + 2] = 180;
            rgba[i + 3] = 128;
        }
        picture_ = platform.create_texture(w, h, rgba, "bench_pass");
    }
    // Runs one frame of 1 and one of 5 quads, and an empty one; keeps the times.
    void sample() {
        one_.push_back(frame(1));
        five_.push_back(frame(5));
        empty_.push_back(frame(0));
    }
    // What a frame costs that draws nothing: clearing, presenting, waiting (the median).
    double empty_ms() const {
        if (empty_.empty()) return 0.0;
        std::vector<double> e = empty_;
        std::nth_element(e.begin(), e.begin() + e.size() / 2, e.end());
        return e[e.size() / 2];
    }
    // The cost of one quad: the median slope.
    double pass_ms() const {
        std::vector<double> slopes;
        for (std::size_t i = 0; i < one_.size(); ++i) slopes.push_back((five_[i] - one_[i]) / 4.0);
        if (slopes.empty()) return 0.0;
        std::nth_element(slopes.begin(), slopes.begin() + slopes.size() / 2, slopes.end());
        return std::max(1e-3, slopes[slopes.size() / 2]);
    }
    void reset() {
        one_.clear();
        five_.clear();
        empty_.clear();
    }

private:
    double frame(int quads) {
        platform_.finish();
        const auto start = Clock::now();
        platform_.begin_frame();
        Canvas& c = platform_.canvas();
        for (int i = 0; i < quads; ++i) {
            // A draw per quad, as the layers of a scene would be.
            c.set_layer(i % 2 == 0 ? LAYER_WORLD : LAYER_UI);
            c.draw_texture_rect(picture_, Rect({0.0, 0.0}, c.size()));
        }
        platform_.present();
        platform_.finish();
        return ms_since(start);
    }

    Platform& platform_;
    const Texture* picture_ = nullptr;
    std::vector<double> one_, five_, empty_;
};

}  // namespace yw::bench
