#pragma once
// The effects: one design per key of the catalogue, each a function of its take (0 for a key
// without variants, 0…2 for the three takes of a key with variants).

#include <string_view>
#include <vector>

#include "sound/dsp.h"

namespace yw::forge::sound {

// Effects of one class are brought to one loudness, so the mix profile's gains compare like
// with like: interface clicks, musical cues, actions, and the repeated sounds of movement.
enum class EffectClass { Interface, Cue, Action, Movement };

struct EffectDesign {
    std::string_view key;
    EffectClass kind;
    Mono (*make)(int take);
};

// Every key of the catalogue, in its order.
const std::vector<EffectDesign>& effect_designs();

// The loudness (momentary, LUFS) each class is brought to.
double class_loudness(EffectClass kind);

// Designs by group (effects_interface.cpp, effects_creatures.cpp, effects_ground.cpp).
namespace design {
Mono ui_hover(int), ui_click(int), ui_back(int), ui_open(int), ui_page(int), ui_select(int),
    ui_slider(int), ui_error(int), level_start(int), hint(int), story_page(int), take(int),
    give(int), drop(int), win(int), dead(int);
Mono jump(int), hop(int), tongue_out(int), tongue_back(int), miss(int), bite(int), crack(int),
    splash(int), fish_move(int), snail_move(int);
Mono box_slide(int), door_move(int), step_grass(int), step_stone(int), step_wood(int),
    land_soft(int), land_stone(int), land_wood(int), box_land(int);
}  // namespace design

}  // namespace yw::forge::sound
