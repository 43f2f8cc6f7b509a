// Checks on the sounds the forge wrote into assets/audio/: every file the game asks for is there
// under its exact name and decodes; lengths and formats are what the director expects; levels
// sit under the peak ceiling and above silence; the music opens and closes softly; the ambience
// loops join without a click or a step in level; and the hand-written mix profile covers
// exactly the files that exist.

#include <SFML/Audio/InputSoundFile.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "audio/sound_catalog.h"

namespace {

namespace fs = std::filesystem;
using namespace yw::audio;

struct Decoded {
    bool ok = false;
    unsigned channels = 0, rate = 0;
    std::vector<float> left;  // the first channel, −1 … 1
    double seconds() const { return rate ? static_cast<double>(left.size()) / rate : 0.0; }
};

fs::path audio_root() { return fs::path(std::string(ROOT)); }

const Decoded& decode(const std::string& relative) {
    static std::map<std::string, Decoded> cache;
    if (auto it = cache.find(relative); it != cache.end()) return it->second;
    Decoded d;
    sf::InputSoundFile in;
    fs::path path = audio_root() / relative;
    if (fs::is_regular_file(path) && in.openFromFile(path.string())) {
        d.ok = true, d.channels = in.getChannelCount(), d.rate = in.getSampleRate();
        std::vector<sf::Int16> all(static_cast<size_t>(in.getSampleCount()));
        all.resize(static_cast<size_t>(in.read(all.data(), all.size())));
        for (size_t i = 0; i < all.size(); i += d.channels) d.left.push_back(all[i] / 32768.0f);
    }
    return cache.emplace(relative, std::move(d)).first->second;
}

double peak(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    double p = 0;
    for (size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, static_cast<double>(std::fabs(x[i])));
    return p;
}

double rms(const std::vector<float>& x, size_t from, size_t to) {
    double s = 0;
    to = std::min(to, x.size());
    for (size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
    return to > from ? std::sqrt(s / static_cast<double>(to - from)) : 0.0;
}

double db(double g) { return 20.0 * std::log10(std::max(g, 1e-12)); }

std::vector<std::string> all_files() {
    std::vector<std::string> out;
    for (auto key : EFFECTS)
        for (const std::string& f : effect_files(key)) out.push_back(f);
    for (auto key : MUSIC) out.push_back(music_file(key));
    for (auto key : AMBIENCE) out.push_back(ambience_file(key));
    return out;
}

struct Expect {
    std::string folder;
    unsigned channels;
    double min_seconds, max_seconds;
};

Expect expected(const std::string& file) {
    if (file.starts_with("sfx/")) return {"sfx", 1, 0.03, 2.5};
    if (file.starts_with("music/")) return {"music", 2, 90.0, 150.0};
    return {"ambience", 2, 30.0, 60.0};
}

TEST(ForgeSounds, EveryFileTheGameAsksForIsThereAndNothingElse) {
    // 35 effects, twelve of them in three takes: 59 effect files.
    std::vector<std::string> files = all_files();
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](auto& f) { return f.starts_with("sfx/"); }), 59);
    std::set<std::string> wanted(files.begin(), files.end());
    for (const std::string& f : files) EXPECT_TRUE(fs::is_regular_file(audio_root() / f)) << f;
    // A renamed key would leave its old file behind and the new one missing; strays show it.
    for (const char* dir : {"sfx", "music", "ambience"})
        for (const auto& entry : fs::directory_iterator(audio_root() / dir)) {
            std::string rel = std::string(dir) + "/" + entry.path().filename().string();
            EXPECT_TRUE(wanted.contains(rel)) << "stray file " << rel;
        }
}

TEST(ForgeSounds, EveryFileDecodesWithASaneFormatAndLength) {
    for (const std::string& f : all_files()) {
        SCOPED_TRACE(f);
        const Decoded& d = decode(f);
        ASSERT_TRUE(d.ok);
        Expect e = expected(f);
        EXPECT_EQ(d.rate, 44100u);
        EXPECT_EQ(d.channels, e.channels);
        EXPECT_GE(d.seconds(), e.min_seconds);
        EXPECT_LE(d.seconds(), e.max_seconds);
    }
}

TEST(ForgeSounds, LevelsSitUnderTheCeilingAndAboveSilence) {
    for (const std::string& f : all_files()) {
        SCOPED_TRACE(f);
        const Decoded& d = decode(f);
        ASSERT_TRUE(d.ok);
        EXPECT_LE(db(peak(d.left)), -1.0 + 0.01);
        // Normalised files: nothing is a near-silent accident.
        EXPECT_GT(db(peak(d.left)), -18.0);
        EXPECT_GT(db(rms(d.left, 0, d.left.size())), -45.0);
    }
}

TEST(ForgeSounds, EffectsStartAtOnceAndEndInSilence) {
    // An effect plays the moment its event happens: no lead-in silence, no cut-off tail.
    for (auto key : EFFECTS)
        for (const std::string& f : effect_files(key)) {
            SCOPED_TRACE(f);
            const Decoded& d = decode(f);
            ASSERT_TRUE(d.ok);
            size_t onset = 0;
            while (onset < d.left.size() && std::fabs(d.left[onset]) < 0.01f) ++onset;
            EXPECT_LT(onset, 44100u * 30 / 1000) << "sound starts late";
            EXPECT_LT(peak(d.left, d.left.size() - 44), 0.004) << "ends on a click";
        }
}

TEST(ForgeSounds, MusicOpensAndClosesSoftly) {
    // A piece has a beginning and an ending: it fades in from nothing and rings out to nothing,
    // so the cross-fade from one track to the next never cuts a phrase.
    for (auto key : MUSIC) {
        SCOPED_TRACE(std::string(key));
        const Decoded& d = decode(music_file(key));
        ASSERT_TRUE(d.ok);
        size_t n = d.left.size(), s = d.rate;
        double body = rms(d.left, n / 4, 3 * n / 4);
        EXPECT_LT(peak(d.left, 0, s / 100), 0.01);                  // the first 10 ms are silent
        EXPECT_LT(rms(d.left, n - s / 2, n), body * 0.03);          // the last half second is a whisper
        EXPECT_LT(rms(d.left, n - 4 * s, n - 2 * s), body * 0.7);   // the ending is quieter than the middle
    }
}

TEST(ForgeSounds, AmbienceLoopsJoinWithoutAClickOrAStep) {
    for (auto key : AMBIENCE) {
        SCOPED_TRACE(std::string(key));
        const Decoded& d = decode(ambience_file(key));
        ASSERT_TRUE(d.ok);
        const std::vector<float>& x = d.left;
        size_t n = x.size();
        // No click: the step from the last sample to the first is no larger than the steps the
        // sound takes anyway (its 99.9th percentile). The beds are dense enough that a cut in
        // them reads as more of the same; what a careless loop gets wrong is the level.
        std::vector<float> steps(n - 1);
        for (size_t i = 1; i < n; ++i) steps[i - 1] = std::fabs(x[i] - x[i - 1]);
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
        EXPECT_LE(std::fabs(x.front() - x.back()), steps[steps.size() * 999 / 1000]);
        // No step in level (a fade at either end, a tail cut short): the 50 ms before the seam
        // and the 50 ms after it differ no more than 95 % of neighbouring 50 ms do elsewhere.
        size_t w = d.rate / 20;
        double across = std::fabs(db(rms(x, n - w, n)) - db(rms(x, 0, w)));
        std::vector<double> elsewhere;
        for (size_t at = w; at + w < n; at += w) elsewhere.push_back(std::fabs(db(rms(x, at - w, at)) - db(rms(x, at, at + w))));
        std::nth_element(elsewhere.begin(), elsewhere.begin() + static_cast<long>(elsewhere.size() * 95 / 100), elsewhere.end());
        EXPECT_LE(across, elsewhere[elsewhere.size() * 95 / 100]);
    }
}

TEST(ForgeSounds, TheMixProfileGivesEveryFileAGainAndNamesNoOther) {
    std::ifstream in(audio_root() / "mix_profile.json");
    ASSERT_TRUE(in) << "mix_profile.json missing from the assets";
    nlohmann::json profile = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(profile.is_object() && profile.contains("gain_db") && profile["gain_db"].is_object());
    std::vector<std::string> files = all_files();
    std::set<std::string> wanted(files.begin(), files.end());
    for (const std::string& f : files) EXPECT_TRUE(profile["gain_db"].contains(f)) << "no gain for " << f;
    for (auto& [path, gain] : profile["gain_db"].items()) {
        EXPECT_TRUE(wanted.contains(path)) << "gain for a file that does not exist: " << path;
        ASSERT_TRUE(gain.is_number()) << path;
        // The device cannot amplify: a gain above 0 dB would be lost.
        EXPECT_LE(gain.get<double>(), 0.0) << path;
    }
}

}  // namespace
