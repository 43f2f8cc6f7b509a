#pragma once
// Presentation state of one body, keyed by actor id beside the simulation (which never reads
// it). Optional fields are those whose absence a reader treats differently from any value.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/records.h"

namespace yw::present {

struct PoseState {
    // Motion upkeep.
    double phase = 0.0;
    bool moving = false;
    double support_offset = 0.0;
    double release_offset = 0.0;
    std::optional<double> hop_compression;
    double box_headroom = std::numeric_limits<double>::infinity();
    std::optional<double> clearance;
    std::optional<bool> crawling;
    std::optional<double> travel;
    double box_travel = 0.0;
    double lean = 0.0;

    // Frog sprite sheet.
    double sprite_air = 1.0;
    double sprite_cycle = 0.0;
    double sprite_blend = 0.0;
    int sprite_previous = 0;
    std::string sprite_mode;
    int sprite_index = 0;

    // Moonfin rig.
    std::optional<int> form;
    double age = 0.0;
    double facing = 1.0;
    double legs = 0.0;
    double wings = 0.0;
    std::optional<double> walk_weight;
    std::optional<double> wing_air;
    std::optional<double> crawl_blend;
    double mouth_weight = 0.0;

    // Box face and legs.
    std::optional<int> box_form;
    double box_legs = 0.0;
    double box_mouth = 0.0;
    double box_jaw = 0.0;
    std::optional<double> box_cycle;
    double box_walk_weight = 0.0;
    double box_facing = 1.0;
    double box_turn = 1.0;

    // Snail.
    double crawl_phase = 0.0;
};

using PoseMap = std::unordered_map<std::string, PoseState>;

// The growth fields the tongue leaves on an actor when a transfer lands; counted down by
// simulated time so the verb's body part grows in (0.3 s) or shrinks away (0.15 s).
struct Growth {
    Verb gain_verb = Verb::none;
    double gain_left = 0.0;
    Verb removed_verb = Verb::none;
    double remove_left = 0.0;
};
inline constexpr double GAIN_TIME = 0.3;
inline constexpr double REMOVE_TIME = 0.15;

using GrowthMap = std::unordered_map<std::string, Growth>;

// Bit mask of the verbs a body carries: 1 chase, 2 hop, 4 bite.
int verb_mask(const Actor& e);

}  // namespace yw::present
