/*
 * Turns a progression string into pad, arpeggio and bass notes on a Composer. Spaces separate bars
 * and slashes divide a bar evenly; each name is looked up in the piece's own chord table, and its
 * three voicings go to the channels the band has switched on.
 */
#include "sound/music.h"

#include <sstream>

namespace yw::forge::sound {

namespace {

// The first match wins; the pointer leads into `chords` and lasts no longer than that list.
const Harmony* find(const std::vector<std::pair<std::string, Harmony>>& chords, const std::string& name) {
    for (const auto& [n, h] : chords)
        if (n == name) return &h;
    return nullptr;
}

}  // namespace

double accompany(Composer& c, double start, const std::string& progression,
                 const std::vector<std::pair<std::string, Harmony>>& chords, const Band& band) {
    std::istringstream in(progression);
    std::string bar_token;
    double bar = start;
    const double beats = c.beats_per_bar();
    while (in >> bar_token) {
        std::vector<std::string> parts;
        std::istringstream split(bar_token);
        for (std::string p; std::getline(split, p, '/');) parts.push_back(p);
        // In 4/4, "IV/V" gives two beats each, with V starting on beat 2 counted from 0.
        double each = beats / static_cast<double>(parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            const Harmony* h = find(chords, parts[i]);
            if (!h) {
                // The unknown chord leaves a gap but keeps its time, so later chords stay in
                // place.
                c.errors.push_back("no chord named " + parts[i]);
                continue;
            }
            double at = c.bar(bar) + each * static_cast<double>(i);
            // The slight overlap carries the pad across the chord change.
            if (band.pad >= 0) c.chord(band.pad, at, each + 0.08, h->pad, band.pad_velocity);
            if (band.arp >= 0)
                c.arpeggio(band.arp, at, each, h->arp, band.arp_pattern, band.arp_step, band.arp_velocity,
                           band.arp_ring);
            if (band.bass >= 0) {
                // A whole 4/4 bar at velocity 72 plays the root at beat 0, then at beat 2 with 60.
                if (band.bass_halves && each >= 2) {
                    c.chord(band.bass, at, each / 2, h->bass, band.bass_velocity);
                    c.chord(band.bass, at + each / 2, each / 2, h->bass, band.bass_velocity - 12);
                } else {
                    c.chord(band.bass, at, each, h->bass, band.bass_velocity);
                }
            }
        }
        bar += 1;
    }
    return bar;
}

}  // namespace yw::forge::sound
