/*
 * Turns lines of numbered notation into timed notes and controller events appended to one score.
 * Text is split at spaces, read into keys and beat lengths, then placed from a given beat with
 * small random shifts in timing and loudness. Trouble in the text goes into errors while reading
 * carries on, so check errors before using the score. The shifts draw from one generator, so
 * reordering calls changes the notes.
 */
#include "sound/compose.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace yw::forge::sound {

namespace {

// Semitones above the tonic for the digits 1 to 7; entry 0 only pads the table, as key_of turns
// '0' away first.
constexpr int DEGREE[8] = {0, 0, 2, 4, 5, 7, 9, 11};

// The pieces are views into the given text and live no longer than it does. Runs of spaces give no
// empty piece, which lets parse read w[0].
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

Composer::Composer(int tonic, int beats_per_bar, uint64_t seed)
    : tonic_(tonic), beats_per_bar_(beats_per_bar), rng_(seed) {}

// With tonic 60, "5'" gives 60 + 7 + 12 = 79. Characters that are not pitch marks are skipped, so
// parse can hand over a word with its length marks still on.
int Composer::key_of(std::string_view note, int transpose) const {
    if (note.empty() || note[0] < '1' || note[0] > '7') return -1;
    int key = tonic_ + DEGREE[note[0] - '0'] + 12 * transpose;
    for (char c : note.substr(1)) {
        if (c == '\'') key += 12;
        else if (c == ',') key -= 12;
        else if (c == '#') key += 1;
        else if (c == 'b') key -= 1;
    }
    return key;
}

std::vector<Composer::Token> Composer::parse(std::string_view line, bool melodic, int transpose) {
    std::vector<Token> out;
    double in_bar = 0;
    int bar_number = 0;
    for (std::string_view w : words(line)) {
        if (w == "|") {
            // A bar line opening the text is let through. The check runs only when a "|" is met,
            // so the last bar needs a closing one to be counted.
            if (std::fabs(in_bar - beats_per_bar_) > 1e-9 && !(bar_number == 0 && in_bar == 0)) {
                std::ostringstream msg;
                msg << "bar " << bar_number + 1 << " of \"" << line << "\" holds " << in_bar << " beats";
                errors.push_back(msg.str());
            }
            in_bar = 0, ++bar_number;
            continue;
        }
        if (w == "-") {
            if (out.empty()) {
                errors.push_back("a hold with no note before it in \"" + std::string(line) + "\"");
                continue;
            }
            // Lengthens the last token even across a bar line, while the beat counts toward the
            // bar the hold is written in.
            out.back().length += 1, in_bar += 1;
            continue;
        }
        Token t;
        char n = w[0];
        if (n == '0') {
            t.key = -1;
        } else if (n >= '1' && n <= '7') {
            if (melodic && (n == '4' || n == '7')) errors.push_back("\"" + std::string(w) + "\" is not pentatonic");
            t.key = key_of(w, transpose);
        } else {
            // An unreadable word takes up no beats, whereas a refused 4 or 7 still becomes a note
            // and keeps its beats.
            errors.push_back("cannot read \"" + std::string(w) + "\"");
            continue;
        }
        for (char c : w.substr(1)) {
            if (c == '_') t.length /= 2;
            else if (c == '.') t.length *= 1.5;
        }
        in_bar += t.length;
        out.push_back(t);
    }
    return out;
}

std::vector<int> Composer::voicing(std::string_view v, int transpose) {
    std::vector<int> keys;
    for (std::string_view w : words(v)) {
        int k = key_of(w, transpose);
        if (k < 0) errors.push_back("cannot read the chord note \"" + std::string(w) + "\"");
        else keys.push_back(k);
    }
    return keys;
}

// The clamp bounds the shift at 2.5 times the amount: 0.008 moves a note by at most 0.02 beats.
double Composer::jitter(double amount) { return amount * std::clamp(gauss(rng_), -2.5, 2.5); }

int Composer::vary(int velocity, int amount) {
    return std::clamp(velocity + static_cast<int>(std::lround(jitter(amount))), 1, 127);
}

double Composer::melody(int channel, double beat, std::string_view line, int velocity, int transpose,
                        double legato) {
    for (const Token& t : parse(line, true, transpose)) {
        if (t.key >= 0) {
            double start = std::max(0.0, beat + jitter(0.008));
            score.notes.push_back({start, t.length * legato, channel, t.key, vary(velocity, 5)});
        }
        // Advances by the written length, not from the jittered start, so the shifts never pile
        // up.
        beat += t.length;
    }
    score.end_beat = std::max(score.end_beat, beat);
    return beat;
}

void Composer::chord(int channel, double beat, double length, std::string_view v, int velocity,
                     double strum, int transpose) {
    std::vector<int> keys = voicing(v, transpose);
    for (size_t i = 0; i < keys.size(); ++i) {
        double start = beat + strum * static_cast<double>(i) + jitter(0.004);
        // Later notes are shortened by their delay so the chord ends nearly together: with length
        // 4 and strum 0.05, the third starts 0.1 late and lasts 3.9.
        score.notes.push_back({std::max(0.0, start), length - strum * static_cast<double>(i), channel, keys[i],
                               vary(velocity, 3)});
    }
    score.end_beat = std::max(score.end_beat, beat + length);
}

void Composer::arpeggio(int channel, double beat, double length, std::string_view v,
                        std::string_view pattern, double step, int velocity, double ring, int transpose) {
    std::vector<int> keys = voicing(v, transpose);
    std::vector<std::string_view> steps = words(pattern);
    if (keys.empty() || steps.empty()) return;
    int count = static_cast<int>(std::lround(length / step));
    for (int i = 0; i < count; ++i) {
        std::string_view s = steps[static_cast<size_t>(i) % steps.size()];
        if (s == ".") continue;
        size_t index = static_cast<size_t>(std::max(0, std::stoi(std::string(s))));
        // Indices past the voicing climb by octaves: with three keys, index 4 is the second key
        // plus 12.
        int key = keys[index % keys.size()] + 12 * static_cast<int>(index / keys.size());
        double start = beat + step * i + jitter(0.006);
        // Accents on the beat, softer notes between.
        double on_beat = std::fmod(step * i, 1.0) < 1e-9 ? 1.0 : 0.86;
        score.notes.push_back({std::max(0.0, start), step * ring, channel, key,
                               vary(static_cast<int>(velocity * on_beat), 4)});
    }
    score.end_beat = std::max(score.end_beat, beat + length);
}

// Eight steps a beat with both ends included, so two beats give 17 events. Leaves end_beat alone.
void Composer::swell(int channel, double from, double to, int v0, int v1) {
    int steps = std::max(1, static_cast<int>((to - from) * 8));
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        score.controls.push_back({from + (to - from) * t, channel, 11,
                                  static_cast<int>(std::lround(v0 + (v1 - v0) * t))});
    }
}

}  // namespace yw::forge::sound
