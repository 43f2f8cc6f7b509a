#pragma once
// The stage's shader materials, shared by its set-up and its drawing.

#include <map>
#include <string>

#include "present/night_stage.h"

namespace yw::present {

struct NightStage::Programs {
    MaterialPtr background = make_material("night_background");
    MaterialPtr stars = make_material("night_stars");
    MaterialPtr moon = make_material("night_moon");
    MaterialPtr far_trees = make_material("night_depth");
    MaterialPtr middle_trees = make_material("night_depth");
    MaterialPtr moonlight = make_material("night_moonlight");
    MaterialPtr motes = make_material("night_motes");
    MaterialPtr shadow = make_material("night_shadow");
    MaterialPtr water = make_material("night_water");
    MaterialPtr rain_mist = make_material("night_rain_mist");
    MaterialPtr foreground = make_material("night_foreground");
    MaterialPtr glow = make_material("night_glow");
    MaterialPtr lens = make_material("night_lens");
    // Programs that compile; the others leave their layer drawn plainly, or not at all where
    // plain drawing would only paint a flat box.
    std::map<std::string, bool, std::less<>> working;
};

}  // namespace yw::present
