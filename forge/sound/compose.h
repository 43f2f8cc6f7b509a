#pragma once
// Writing music as note sequences. Melodies and chords are written in numbered notation
// (jianpu): 1 2 3 5 6 are do re mi sol la of the piece's key, ' and , move a note up or down an
// octave, _ halves a note's length (a quaver is "3_"), . makes it one and a half, a "-" holds
// the note one more beat and 0 is a rest. "|" marks a bar line and is checked: a bar that does
// not add up is reported, so a slip in a tune fails the build instead of limping along.
//
// Melodies take only the five notes of the pentatonic scale (4 and 7 are refused); chord
// voicings may use all seven, since a pad under a pentatonic tune may hold a fourth or a
// seventh.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "noise.h"
#include "sound/fluid.h"

namespace yw::forge::sound {

class Composer {
public:
    // `tonic`: the MIDI key of "1" in the middle octave.
    Composer(int tonic, int beats_per_bar, uint64_t seed);

    Score score;
    std::vector<std::string> errors;

    double bar(double index) const { return index * beats_per_bar_; }
    int beats_per_bar() const { return beats_per_bar_; }
    // The MIDI key of one note of the notation ("5", "2'", "6,,"); `transpose` in octaves.
    int key_of(std::string_view note, int transpose = 0) const;

    void instrument(const Instrument& in) { score.instruments.push_back(in); }

    // Places a melody from `beat`; returns the beat after it. Notes sound for `legato` of
    // their written length (1 ties them, less detaches them).
    double melody(int channel, double beat, std::string_view line, int velocity, int transpose = 0,
                  double legato = 0.96);
    // All notes of a voicing at once, the lowest first when `strum` (beats between notes) > 0.
    void chord(int channel, double beat, double length, std::string_view voicing, int velocity,
               double strum = 0.0, int transpose = 0);
    // Walks `pattern` (indices into the voicing, "." a rest) in steps of `step` beats for
    // `length` beats; each note rings for `ring` steps.
    void arpeggio(int channel, double beat, double length, std::string_view voicing,
                  std::string_view pattern, double step, int velocity, double ring = 2.0,
                  int transpose = 0);
    // The expression controller moving from v0 to v1 between two beats (a swell or a fade).
    void swell(int channel, double from, double to, int v0, int v1);

private:
    struct Token {
        int key = -1;  // -1: rest
        double length = 1;
    };
    std::vector<Token> parse(std::string_view line, bool melodic, int transpose);
    std::vector<int> voicing(std::string_view v, int transpose);
    double jitter(double amount);
    int vary(int velocity, int amount);

    int tonic_;
    int beats_per_bar_;
    Rng rng_;
};

}  // namespace yw::forge::sound
