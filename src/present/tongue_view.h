#pragma once
// What the presentation needs to know of the tongue's flight. The game shell's flight record is
// built on this one, so the presentation reads the flight itself; nothing here changes the
// world.

#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry.h"
#include "core/records.h"

namespace yw::present {

struct TongueView {
    bool giving = false;             // a give (a verb was held at launch), else a take
    std::string id;                  // target actor, "" for a token or none
    std::uint64_t token_serial = 0;  // target token by its serial, 0 for none
    Verb verb = Verb::none;
    double elapsed = 0.0;
    std::string error;
    Vec2 tip;
    bool campaign_locked = false;  // aimed: the target was chosen at launch
    std::optional<Vec2> contact_point;
    Vec2 direction{1.0, 0.0};  // free and rejected shots
    bool returning = false;
    std::string visual_contact;  // "target", "blocked" or "reach" once a free shot turns back
    bool feedback_only = false;  // refused at launch: only the tongue shows
};

}  // namespace yw::present
