#pragma once
// The four night pieces: each composed here as note sequences (its own key, tempo, instruments
// and form, pentatonic tunes, an introduction and an ending) and rendered with FluidSynth.

#include <string>
#include <vector>

#include "sound/compose.h"
#include "sound/fluid.h"

namespace yw::forge::sound {

struct Piece {
    std::string key;  // "bgm_1" …
    Score score;
    Hall hall;
    std::vector<std::string> errors;  // notation slips found while composing
};

std::vector<Piece> compose_pieces();

// What one bar-chord of a progression sounds like in the accompaniment.
struct Harmony {
    std::string pad;   // held voicing
    std::string arp;   // voicing the arpeggio walks
    std::string bass;  // the root
};

// Who accompanies a section, and how. A channel below 0 is silent.
struct Band {
    int pad = -1, pad_velocity = 60;
    int arp = -1, arp_velocity = 50;
    std::string arp_pattern = "0 1 2 3 2 1 3 1";
    double arp_step = 0.5, arp_ring = 2.0;
    int bass = -1, bass_velocity = 70;
    bool bass_halves = false;  // the root again on the middle of the bar
};

// Lays the accompaniment of a progression ("I vi IV V"; "IV/V" splits a bar in two) from bar
// `start` on; returns the bar after it.
double accompany(Composer& c, double start, const std::string& progression,
                 const std::vector<std::pair<std::string, Harmony>>& chords, const Band& band);

}  // namespace yw::forge::sound
