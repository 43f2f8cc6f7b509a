/*
 * Ties each effect key to the function that makes its samples and to the class that sets its
 * level. An entry's `make` turns a take number into a mono buffer, and its `kind` goes to
 * class_loudness() for the matching target. The table holds function pointers only, so reading it
 * renders nothing.
 */
#include "sound/effects.h"

namespace yw::forge::sound {

const std::vector<EffectDesign>& effect_designs() {
    using enum EffectClass;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The key "break" pairs with design::crack because break is a reserved word and cannot
    // name a function.
    static const std::vector<EffectDesign> table = {
        {"ui_hover", Interface, design::ui_hover},     {"ui_click", Interface, design::ui_click},
        {"ui_back", Interface, design::ui_back},       {"ui_open", Interface, design::ui_open},
        {"ui_page", Interface, design::ui_page},       {"ui_select", Interface, design::ui_select},
        {"ui_slider", Interface, design::ui_slider},   {"ui_error", Interface, design::ui_error},
        {"level_start", Cue, design::level_start},     {"hint", Cue, design::hint},
        {"story_page", Interface, design::story_page}, {"jump", Action, design::jump},
        {"hop", Action, design::hop},                  {"tongue_out", Action, design::tongue_out},
        {"tongue_back", Action, design::tongue_back},  {"miss", Action, design::miss},
        {"take", Cue, design::take},                   {"give", Cue, design::give},
        {"drop", Cue, design::drop},                   {"win", Cue, design::win},
        {"dead", Cue, design::dead},                   {"bite", Action, design::bite},
        {"break", Action, design::crack},              {"box_slide", Movement, design::box_slide},
        {"door_move", Movement, design::door_move},    {"snail_move", Movement, design::snail_move},
        {"fish_move", Movement, design::fish_move},    {"splash", Action, design::splash},
        {"step_grass", Movement, design::step_grass},  {"step_stone", Movement, design::step_stone},
        {"step_wood", Movement, design::step_wood},    {"land_soft", Movement, design::land_soft},
        {"land_stone", Movement, design::land_stone},  {"land_wood", Movement, design::land_wood},
        {"box_land", Movement, design::box_land},
    };
    return table;
}

double class_loudness(EffectClass kind) {
    // Clicks are short, so their loudest 100 ms holds less energy than a chime's: a lower
    // target keeps them from being pushed into the peak ceiling and sounding squashed.
    switch (kind) {
        // 4 dB under cues and actions, about 0.63 of their amplitude.
        case EffectClass::Interface: return -20.0;
        case EffectClass::Cue: return -16.0;
        case EffectClass::Action: return -16.0;
        case EffectClass::Movement: return -18.0;
    }
    // Reached only by a value outside the four enumerators, which gets the Movement level.
    return -18.0;
}

}  // namespace yw::forge::sound
