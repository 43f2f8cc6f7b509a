/*
 * Imitates audio playback without making a sound: voices play loaded sounds, streams play files,
 * and only their clocks run. The play calls mark them as playing and note each start in starts_,
 * and update then moves them on until they reach the length that lengths_ gave for the file.
 * Sounds, voices and streams draw their ids from one counter, so no two share a number. A load or
 * open that fails returns 0, and calls with an unknown id do nothing or answer with zero, false or
 * null.
 */
#include "platform/null_audio.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace yw {

std::optional<double> sound_file_length(const std::filesystem::path& file) {
    std::error_code ec;
    // Checked first so a missing file does not make the decoder complain on stderr.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    sf::InputSoundFile input;
    if (!input.openFromFile(file.string())) return std::nullopt;
    return static_cast<double>(input.getDuration().asSeconds());
}

// Loading the same path again returns the first id. A failure is not remembered, so the next call
// asks for the length again. The three maps are filled together, which lets voice_set_sound check
// just one of them.
SoundId NullAudio::load_sound(const std::filesystem::path& file) {
    if (auto it = sound_ids_.find(file); it != sound_ids_.end()) return it->second;
    std::optional<double> length = lengths_(file);
    if (!length) return 0;
    SoundId id = next_id_++;
    sound_ids_.emplace(file, id);
    sound_files_.emplace(id, file);
    sound_lengths_.emplace(id, *length);
    return id;
}

double NullAudio::sound_length(SoundId sound) const {
    auto it = sound_lengths_.find(sound);
    return it == sound_lengths_.end() ? 0.0 : it->second;
}

VoiceId NullAudio::create_voice() {
    VoiceId id = next_id_++;
    voices_.emplace(id, VoiceState{});
    return id;
}

// Changing the sound stops the voice. An unknown sound becomes 0, which has no length, so playing
// it then does nothing.
void NullAudio::voice_set_sound(VoiceId voice, SoundId sound) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.sound = sound_lengths_.contains(sound) ? sound : 0;
        it->second.playing = false;
    }
}

void NullAudio::voice_set_volume_db(VoiceId voice, double db) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume_db = db;
}

// Pitch multiplies the passing time in update; zero would freeze the voice and a negative value
// run it backwards, so both become 1.
void NullAudio::voice_set_pitch(VoiceId voice, double pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch > 0.0 ? pitch : 1.0;
}

void NullAudio::voice_set_bus(VoiceId voice, std::string_view bus) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.bus = resolve_bus(bus);
}

// Restarts from the beginning even when the voice is already playing, and counts that as another
// start. A sound of zero length neither plays nor counts.
void NullAudio::voice_play(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.elapsed = 0.0;
    it->second.playing = sound_length(it->second.sound) > 0.0;
    if (!it->second.playing) return;
    ++it->second.plays;
    // Keeps the bus and volume of this moment; later changes to the voice do not alter the entry.
    starts_.push_back({sound_files_[it->second.sound], it->second.bus, it->second.volume_db, false});
}

void NullAudio::voice_stop(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) {
        it->second.playing = false;
        it->second.elapsed = 0.0;
    }
}

bool NullAudio::voice_busy(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

// Unlike load_sound, every call makes a new stream, so one file can be open several times, each
// with its own position.
StreamId NullAudio::open_stream(const std::filesystem::path& file) {
    std::optional<double> length = lengths_(file);
    if (!length) return 0;
    StreamId id = next_id_++;
    stream_files_.emplace(id, file);
    StreamState s;
    s.length = *length;
    streams_.emplace(id, s);
    return id;
}

void NullAudio::close_stream(StreamId stream) {
    streams_.erase(stream);
    stream_files_.erase(stream);
}

void NullAudio::stream_set_volume_db(StreamId stream, double db) {
    if (auto it = streams_.find(stream); it != streams_.end()) it->second.volume_db = db;
}

void NullAudio::stream_set_pitch(StreamId stream, double pitch) {
    if (auto it = streams_.find(stream); it != streams_.end()) it->second.pitch = pitch > 0.0 ? pitch : 1.0;
}

void NullAudio::stream_set_bus(StreamId stream, std::string_view bus) {
    if (auto it = streams_.find(stream); it != streams_.end()) it->second.bus = resolve_bus(bus);
}

void NullAudio::stream_set_loop(StreamId stream, bool loop) {
    if (auto it = streams_.find(stream); it != streams_.end()) it->second.loop = loop;
}

// Does nothing while the stream is playing. The position is left alone, so a seek made before the
// first play takes effect.
void NullAudio::stream_play(StreamId stream) {
    auto it = streams_.find(stream);
    if (it == streams_.end() || it->second.playing) return;
    // A paused stream continues; only a start from rest is a new start.
    if (!it->second.paused) starts_.push_back({stream_files_[stream], it->second.bus, it->second.volume_db, true});
    it->second.playing = true;
    it->second.paused = false;
}

// Only a playing stream can become paused. One at rest stays at rest, and its next play still
// counts as a new start.
void NullAudio::stream_pause(StreamId stream) {
    auto it = streams_.find(stream);
    if (it != streams_.end() && it->second.playing) {
        it->second.playing = false;
        it->second.paused = true;
    }
}

// Clearing `paused` as well makes the next play a new start rather than a continuation.
void NullAudio::stream_stop(StreamId stream) {
    if (auto it = streams_.find(stream); it != streams_.end()) {
        it->second.playing = false;
        it->second.paused = false;
        it->second.position = 0.0;
    }
}

// Leaves playing and paused as they are. Seeking a playing stream to its very end makes the next
// update finish it or, when looping, wrap it to 0.
void NullAudio::stream_seek(StreamId stream, double seconds) {
    if (auto it = streams_.find(stream); it != streams_.end()) {
        it->second.position = std::clamp(seconds, 0.0, it->second.length);
    }
}

bool NullAudio::stream_playing(StreamId stream) const {
    auto it = streams_.find(stream);
    return it != streams_.end() && it->second.playing;
}

bool NullAudio::stream_paused(StreamId stream) const {
    auto it = streams_.find(stream);
    return it != streams_.end() && it->second.paused;
}

double NullAudio::stream_position(StreamId stream) const {
    auto it = streams_.find(stream);
    return it == streams_.end() ? 0.0 : it->second.position;
}

double NullAudio::stream_length(StreamId stream) const {
    auto it = streams_.find(stream);
    return it == streams_.end() ? 0.0 : it->second.length;
}

// The only place where time passes. Pitch scales it: 0.5 seconds at pitch 2 moves a voice or
// stream on by 1 second.
void NullAudio::update(double delta) {
    if (delta <= 0.0) return;
    for (auto& [id, v] : voices_) {
        if (!v.playing) continue;
        v.elapsed += delta * v.pitch;
        if (v.elapsed >= sound_length(v.sound)) {
            v.playing = false;
            v.elapsed = 0.0;
        }
    }
    for (auto& [id, s] : streams_) {
        if (!s.playing) continue;
        s.position += delta * s.pitch;
        if (s.position < s.length) continue;
        // The remainder keeps the overshoot: a 10 second loop at 9.5 moved on by 1 reaches 10.5
        // and continues at 0.5. Going round adds nothing to starts_. The length check keeps fmod
        // from dividing by zero.
        if (s.loop && s.length > 0.0) {
            s.position = std::fmod(s.position, s.length);
        } else {
            // A stream that ran out is stopped and back at its start, as a real player is.
            s.playing = false;
            s.position = 0.0;
        }
    }
}

// Points at the stored state itself, so later calls show through it.
const NullAudio::VoiceState* NullAudio::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

// Includes paused and stopped streams, since only close_stream removes an entry. A file opened
// twice appears twice, with different ids.
std::vector<std::pair<std::filesystem::path, StreamId>> NullAudio::open_streams() const {
    std::vector<std::pair<std::filesystem::path, StreamId>> out;
    for (const auto& [id, file] : stream_files_) out.emplace_back(file, id);
    return out;
}

// The pointer must not be used after close_stream has removed this stream.
const NullAudio::StreamState* NullAudio::stream(StreamId id) const {
    auto it = streams_.find(id);
    return it == streams_.end() ? nullptr : &it->second;
}

}  // namespace yw
