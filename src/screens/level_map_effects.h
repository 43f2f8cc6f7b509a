#pragma once
// The map's ambient layer: ten warm lights drifting and breathing over the painting, and four
// water rings that widen and fade on the pond. Positions are given on the 1280 x 800 map and
// follow the layer's size; the time comes from the map, so a rebuilt page goes on smoothly.

#include <functional>

#include "ui/control.h"

namespace yw::screens {

class LevelMapEffects : public ui::Control {
public:
    explicit LevelMapEffects(std::function<double()> time);
    void draw(Canvas& canvas) override;

private:
    std::function<double()> time_;
};

}  // namespace yw::screens
