#pragma once
// The one table of how each verb looks: its colour (the disc of its icon, its text), the same
// colour as the night interface shows it in text, and its icon picture. The names are the
// world's (verb_name, verb_display_name). Pure data: the forge draws the icons from it and the
// game reads it, so a verb can never have one colour in a picture and another in a label.

#include <array>
#include <cstdint>
#include <string_view>

#include "core/records.h"

namespace yw {

struct VerbLook {
    Verb verb;
    std::uint32_t colour;        // 0xRRGGBB
    std::uint32_t night_colour;  // as text on the night interface
    std::string_view icon;       // relative to the folder that holds the game
};

inline constexpr std::array<VerbLook, 3> VERB_LOOKS = {{
    {Verb::chase, 0x397bbd, 0x275f8a, "assets/night_forest/action_icons_v2/run.png"},
    {Verb::hop, 0xb28220, 0x806018, "assets/night_forest/action_icons_v2/jump.png"},
    {Verb::bite, 0xc44747, 0xa44343, "assets/night_forest/action_icons_v2/bite.png"},
}};

// The look of a verb; null for Verb::none.
constexpr const VerbLook* verb_look(Verb verb) {
    for (const VerbLook& look : VERB_LOOKS) {
        if (look.verb == verb) return &look;
    }
    return nullptr;
}

// The look of a verb that exists: for constants named after one.
constexpr const VerbLook& look_of(Verb verb) { return *verb_look(verb); }

}  // namespace yw
