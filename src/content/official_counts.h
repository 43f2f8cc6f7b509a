#pragma once
// How many transfers the official solution of a campaign level makes: the bar a player's own
// fewest count is measured against.

#include <optional>

namespace yw::official {

// The transfers the level's official route makes (a catalogue index), counted as the world
// counts a player's (a token picked up is none); nothing for a level without a route, or one
// whose route does not win. The route is played on the first question about a level and the
// answer kept for the run.
std::optional<int> transfers(int index);

}  // namespace yw::official
