#pragma once
// The night's mood: a crescent moon over the easy levels, the full moon over the harder ones
// and a blood moon over the hardest, each with its own light, water, grade and cloud colours.
// The menu, the workshop and the pages around them always show the full moon.

#include <string_view>

#include "platform/color.h"
#include "platform/material.h"
#include "ui/screen_id.h"

namespace yw::present {

// The values are what the moon shader reads as "moon_phase".
enum class MoodPhase { FULL = 0, CRESCENT = 1, BLOOD = 2 };

struct MoodPalette {
    Vec3 light;       // moonlight colour
    double energy = 1.0;
    Vec3 ambient;     // the game material's ambient light
    Vec3 background;  // the atmosphere's tint
    Vec3 water;
    Vec3 shadow;      // lens grade: shadows and highlights
    Vec3 highlight;
    double grade = 0.0;
    double bloom = 0.0;
    double vignette = 0.0;
    Color cloud_far;
    Color cloud_near;
};

const MoodPalette& palette(MoodPhase phase);

// By the level's difficulty rating: 5 stars BLOOD, 3 or 4 FULL, fewer (and levels without a
// rating, which rate 1) CRESCENT.
MoodPhase phase_for_stars(int stars);

// By a level id's rating in the built-in catalogue (other ids rate 1).
MoodPhase mood_phase_for(std::string_view level_id);

// The phase the stage shows: FULL during a workshop test run and on the screens that are no
// level (the menu, the workshop, settings, the level map); otherwise by the level's rating.
MoodPhase mood_phase(int stars, ScreenId screen, bool editor_test);

}  // namespace yw::present
