/*
 * Plays sounds and streamed music through SFML behind the AudioDevice interface, or hands out a
 * silent device when no sound card opens. open_audio_device() first probes SFML with stderr muted
 * and then picks which of the two to build. In the real device, short sounds are decoded once into
 * shared buffers that voices play, while each stream reads its own file. Callers hold only integer
 * ids, and an id that is not found makes a call do nothing or return zero or false. What SFML gets
 * as volume is derived from an item's own decibels and its bus, so it is worked out again whenever
 * either changes.
 */
#include <SFML/Audio.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/null_audio.h"
#include "platform/sfml_platform.h"

namespace yw {

namespace {

// SFML's volume is a percentage and cannot amplify: gains above 1 are held at 1.
float volume_of(double gain) { return static_cast<float>(std::clamp(gain, 0.0, 1.0) * 100.0); }

// Sounds, voices and streams live in maps behind unique_ptr, so the SFML objects stay at one
// address while entries come and go. sf::Sound keeps a bare pointer to its buffer and depends on
// this.
class SfmlAudio final : public AudioDevice {
public:
    bool audible() const override { return true; }

    // A file already loaded returns its first id without touching the disk. Paths are compared as
    // written, so two spellings of one file make two buffers. A failure returns 0 and is not
    // remembered, so a later call tries the file again.
    SoundId load_sound(const std::filesystem::path& file) override {
        if (auto it = sound_ids_.find(file); it != sound_ids_.end()) return it->second;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return 0;
        auto buffer = std::make_unique<sf::SoundBuffer>();
        if (!buffer->loadFromFile(file.string())) return 0;
        SoundId id = next_id_++;
        sound_ids_.emplace(file, id);
        sounds_.emplace(id, std::move(buffer));
        return id;
    }

    double sound_length(SoundId sound) const override {
        auto it = sounds_.find(sound);
        return it == sounds_.end() ? 0.0 : it->second->getDuration().asSeconds();
    }

    VoiceId create_voice() override {
        VoiceId id = next_id_++;
        voices_.emplace(id, std::make_unique<Voice>());
        return id;
    }

    // An unknown sound id, 0 included, empties the voice instead of leaving the old sound on it.
    // has_sound then makes voice_play() do nothing until a loaded sound is set.
    void voice_set_sound(VoiceId id, SoundId sound) override {
        Voice* v = voice(id);
        if (!v) return;
        v->sound.stop();
        auto it = sounds_.find(sound);
        if (it == sounds_.end()) {
            v->sound.resetBuffer();
            v->has_sound = false;
        } else {
            v->sound.setBuffer(*it->second);
            v->has_sound = true;
        }
    }

    void voice_set_volume_db(VoiceId id, double db) override {
        if (Voice* v = voice(id)) {
            v->volume_db = db;
            apply(*v);
        }
    }

    void voice_set_pitch(VoiceId id, double pitch) override {
        // Zero or a negative pitch is replaced by 1, normal speed, before it reaches SFML.
        if (Voice* v = voice(id)) v->sound.setPitch(static_cast<float>(pitch > 0.0 ? pitch : 1.0));
    }

    void voice_set_bus(VoiceId id, std::string_view bus) override {
        if (Voice* v = voice(id)) {
            v->bus = resolve_bus(bus);
            apply(*v);
        }
    }

    void voice_play(VoiceId id) override {
        Voice* v = voice(id);
        if (!v || !v->has_sound) return;
        // Stopping rewinds the sound, so a voice that is already playing starts again from the
        // beginning.
        v->sound.stop();
        v->sound.play();
    }

    void voice_stop(VoiceId id) override {
        if (Voice* v = voice(id)) v->sound.stop();
    }

    bool voice_busy(VoiceId id) const override {
        auto it = voices_.find(id);
        return it != voices_.end() && it->second->sound.getStatus() == sf::Sound::Playing;
    }

    // Unlike load_sound(), nothing is shared here: opening one file twice gives two streams with
    // their own positions. sf::Music goes on reading the file while it plays, so the file has to
    // stay readable until the stream is closed.
    StreamId open_stream(const std::filesystem::path& file) override {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return 0;
        auto s = std::make_unique<Stream>();
        if (!s->music.openFromFile(file.string())) return 0;
        StreamId id = next_id_++;
        // Sets the volume from the master bus before the caller has the id, so the first play does
        // not start at SFML's full default.
        apply(*s);
        streams_.emplace(id, std::move(s));
        return id;
    }

    void close_stream(StreamId id) override { streams_.erase(id); }

    void stream_set_volume_db(StreamId id, double db) override {
        if (Stream* s = stream(id)) {
            s->volume_db = db;
            apply(*s);
        }
    }
    void stream_set_pitch(StreamId id, double pitch) override {
        if (Stream* s = stream(id)) s->music.setPitch(static_cast<float>(pitch > 0.0 ? pitch : 1.0));
    }
    void stream_set_bus(StreamId id, std::string_view bus) override {
        if (Stream* s = stream(id)) {
            s->bus = resolve_bus(bus);
            apply(*s);
        }
    }
    void stream_set_loop(StreamId id, bool loop) override {
        if (Stream* s = stream(id)) s->music.setLoop(loop);
    }
    void stream_play(StreamId id) override {
        if (Stream* s = stream(id)) s->music.play();
    }
    void stream_pause(StreamId id) override {
        if (Stream* s = stream(id)) s->music.pause();
    }
    void stream_stop(StreamId id) override {
        if (Stream* s = stream(id)) s->music.stop();
    }
    void stream_seek(StreamId id, double seconds) override {
        // A position before the start is held at 0.
        if (Stream* s = stream(id)) s->music.setPlayingOffset(sf::seconds(static_cast<float>(std::max(seconds, 0.0))));
    }
    bool stream_playing(StreamId id) const override {
        auto it = streams_.find(id);
        return it != streams_.end() && it->second->music.getStatus() == sf::Music::Playing;
    }
    bool stream_paused(StreamId id) const override {
        auto it = streams_.find(id);
        return it != streams_.end() && it->second->music.getStatus() == sf::Music::Paused;
    }
    double stream_position(StreamId id) const override {
        auto it = streams_.find(id);
        return it == streams_.end() ? 0.0 : it->second->music.getPlayingOffset().asSeconds();
    }
    double stream_length(StreamId id) const override {
        auto it = streams_.find(id);
        return it == streams_.end() ? 0.0 : it->second->music.getDuration().asSeconds();
    }

    // SFML feeds its music from threads of its own and playing states are asked for on demand, so
    // there is no work to do per frame.
    void update(double) override {}

protected:
    // SFML knows nothing of buses and holds only the finished volume, so a changed bus gain
    // reaches what is already playing only by setting each volume again.
    void buses_changed() override {
        for (auto& [id, v] : voices_) apply(*v);
        for (auto& [id, s] : streams_) apply(*s);
    }

private:
    struct Voice {
        sf::Sound sound;
        bool has_sound = false;
        double volume_db = 0.0;
        std::string bus{MASTER_BUS};
    };
    struct Stream {
        sf::Music music;
        double volume_db = 0.0;
        std::string bus{MASTER_BUS};
    };

    Voice* voice(VoiceId id) {
        auto it = voices_.find(id);
        return it == voices_.end() ? nullptr : it->second.get();
    }
    Stream* stream(StreamId id) {
        auto it = streams_.find(id);
        return it == streams_.end() ? nullptr : it->second.get();
    }
    // Gains multiply: 0.5 for the voice on a bus at 0.5 gives 0.25, which volume_of() turns into
    // 25 for SFML. The limit applies to the product, so a voice gain of 2 on a bus at 0.25 still
    // comes out as 50.
    void apply(Voice& v) { v.sound.setVolume(volume_of(db_to_gain(v.volume_db) * bus_gain(v.bus))); }
    void apply(Stream& s) { s.music.setVolume(volume_of(db_to_gain(s.volume_db) * bus_gain(s.bus))); }

    std::map<std::filesystem::path, SoundId> sound_ids_;
    // Declared before voices_ and so destroyed after it: the buffers outlive the sounds that point
    // at them.
    std::map<SoundId, std::unique_ptr<sf::SoundBuffer>> sounds_;
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
    std::map<StreamId, std::unique_ptr<Stream>> streams_;
    // One counter serves sounds, voices and streams, so no two of them share an id. It starts at 1
    // because 0 means failure.
    int next_id_ = 1;
};

// The process's error output sent nowhere for as long as it lives. The sound libraries under
// SFML (OpenAL, ALSA) write straight to it when a machine has no sound card, a screenful of
// driver messages that tell the player nothing; the game then simply runs silent.
class QuietStderr {
public:
    QuietStderr() {
        // Text buffered before this point still goes to the real error output.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only if the old descriptor was saved; otherwise there would be no way back.
        // After dup2 the descriptor from open() is no longer needed, as STDERR_FILENO refers to
        // /dev/null by itself.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Pushes out what was buffered during the quiet time while it still goes to /dev/null.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// SFML opens the device on the first sound object and only reports on its error stream when it
// cannot; that report is the one sign there is no device.
bool audio_device_opens() {
    QuietStderr quiet;
    std::ostringstream errors;
    std::streambuf* old = sf::err().rdbuf(errors.rdbuf());
    {
        // The inner block destroys the probe while both error outputs are still diverted, so
        // messages from its cleanup are caught too.
        sf::SoundBuffer probe;
        const sf::Int16 silence[2] = {0, 0};
        probe.loadFromSamples(silence, 2, 1, 44100);
    }
    // Must come before errors goes out of scope, or sf::err() would keep writing into a destroyed
    // buffer.
    sf::err().rdbuf(old);
    // Any text at all counts as no device, whatever it says.
    return errors.str().empty();
}

}  // namespace

std::unique_ptr<AudioDevice> open_audio_device() {
    if (audio_device_opens()) return std::make_unique<SfmlAudio>();
    return std::make_unique<NullAudio>();
}

}  // namespace yw
