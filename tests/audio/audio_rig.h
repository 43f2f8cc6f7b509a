#pragma once
// A director on the silent device, which records every start, with made-up file lengths so no
// sound file is needed: effects last 0.3 s (the stingers longer), music pieces 100 s, the
// ambience loops 40 s. Tests step it frame by frame and read back what it started.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/night_audio.h"
#include "core/fixtures.h"
#include "platform/null_audio.h"

namespace yw::test {

inline constexpr double FRAME = 1.0 / 60.0;

// Records what the director asks of a phone's native player. `answer` is the id play_sound
// returns (0: "play it yourself").
struct FakeBridge : NativeAudioBridge {
    int answer = 0;
    std::vector<std::string> calls;
    std::vector<double> gains;
    std::vector<int> priorities;
    void preload_assets() override { calls.push_back("preload"); }
    void set_gain(double g) override { gains.push_back(g); }
    int play_sound(const std::string& file, double, int priority) override {
        calls.push_back("play " + file);
        priorities.push_back(priority);
        return answer ? answer++ : 0;
    }
    void stop_sound(int id) override { calls.push_back("stop " + std::to_string(id)); }
    void stop_all() override { calls.push_back("stop_all"); }
    void release_audio() override { calls.push_back("release"); }
};

// Options with one thing changed: with([](auto& o) { o.mobile = true; }).
template <class Set>
NightAudio::Options with(Set set) {
    NightAudio::Options o;
    set(o);
    return o;
}

struct AudioRig {
    std::set<std::string> missing;  // file names the device cannot read
    std::filesystem::path root;
    NullAudio device;
    World world = loaded(floor_layout());
    std::unique_ptr<NightAudio> audio;

    explicit AudioRig(NightAudio::Options options = {}, const std::string& profile = "")
        : root(std::filesystem::path(testing::TempDir()) / "audio_rig"),
          device([this](const std::filesystem::path& f) -> std::optional<double> {
              std::string name = f.filename().string();
              if (missing.contains(name)) return std::nullopt;
              if (name.starts_with("bgm_")) return 100.0;
              if (f.extension() == ".ogg") return 40.0;
              if (name == "win.wav") return 1.8;
              if (name == "dead.wav") return 1.4;
              return 0.3;
          }) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets/audio");
        if (!profile.empty()) std::ofstream(root / "assets/audio/mix_profile.json") << profile;
        options.resource_root = root;
        audio = std::make_unique<NightAudio>(device, options);
    }

    void start() { audio->start(); }
    void frame(ScreenId screen, double dt = FRAME) { audio->update(dt, screen, &world); }
    void frames(ScreenId screen, double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += FRAME) frame(screen);
    }

    // The effects started since the last call, by key ("sfx/hop_2.wav" reads "hop").
    std::vector<std::string> effects() {
        std::vector<std::string> out;
        for (const NullAudio::Start& s : device.starts()) {
            if (s.stream) continue;
            std::string name = s.file.stem().string();
            if (name.size() > 2 && name[name.size() - 2] == '_' && std::isdigit(static_cast<unsigned char>(name.back())))
                name.resize(name.size() - 2);
            out.push_back(name);
        }
        device.clear_starts();
        return out;
    }
    // The newest open stream of that file name, or null.
    const NullAudio::StreamState* stream_named(const std::string& name) const {
        const NullAudio::StreamState* found = nullptr;
        for (const auto& [file, id] : device.open_streams())
            if (file.filename() == name) found = device.stream(id);
        return found;
    }
    // The streams started since the last clear, by file name.
    std::vector<std::string> streams() const {
        std::vector<std::string> out;
        for (const NullAudio::Start& s : device.starts())
            if (s.stream) out.push_back(s.file.filename().string());
        return out;
    }
};

}  // namespace yw::test
