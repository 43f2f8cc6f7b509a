/*
 * Plays short silent WAV files through NullAudio and checks what it reports about buses, voices
 * and streams. The files are real because a sound's length comes from them, and the tests move
 * playback on by calling update() with a number of seconds. Gains are worked out from a bus and
 * Master together, while voices and streams are addressed by ids, with 0 standing for a failed
 * load.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/null_audio.h"

namespace yw {
namespace {

// A mono 16-bit WAV of `seconds` of silence.
std::filesystem::path write_wav(const std::string& name, double seconds) {
    std::filesystem::path path = std::filesystem::path(testing::TempDir()) / name;
    const std::uint32_t rate = 8000;
    // Half a second at 8000 samples a second is 4000 samples, or 8000 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t data_bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data chunk's header make 36, plus the samples.
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    return path;
}

TEST(AudioBuses, VolumesAndMutesFeedMaster) {
    NullAudio audio;
    audio.create_bus("SFX");
    audio.create_bus("Music");
    EXPECT_TRUE(audio.has_bus("Master"));
    EXPECT_DOUBLE_EQ(audio.bus_gain("SFX"), 1.0);
    audio.set_bus_volume_db("SFX", -6.0);
    audio.set_bus_volume_db("Master", -6.0);
    // Decibels add where gains multiply: -6 on the bus and -6 on Master make -12. Music has no cut
    // of its own and gets Master's -6 alone.
    EXPECT_NEAR(audio.bus_gain("SFX"), db_to_gain(-12.0), 1e-12);
    EXPECT_NEAR(audio.bus_gain("Music"), db_to_gain(-6.0), 1e-12);
    audio.set_bus_mute("Master", true);
    EXPECT_DOUBLE_EQ(audio.bus_gain("Music"), 0.0);
    // Master has to sound again first, or the zero expected of Music below would prove nothing
    // about its own mute.
    audio.set_bus_mute("Master", false);
    audio.set_bus_mute("Music", true);
    EXPECT_TRUE(audio.bus_muted("Music"));
    EXPECT_DOUBLE_EQ(audio.bus_gain("Music"), 0.0);
    EXPECT_GT(audio.bus_gain("SFX"), 0.0);
    // An unknown bus is Master.
    EXPECT_NEAR(audio.bus_gain("Nowhere"), db_to_gain(-6.0), 1e-12);
}

TEST(AudioBuses, DecibelConversions) {
    EXPECT_DOUBLE_EQ(db_to_gain(0.0), 1.0);
    EXPECT_DOUBLE_EQ(db_to_gain(SILENT_DB), 0.0);
    EXPECT_NEAR(db_to_gain(-20.0), 0.1, 1e-12);
    // Zero gain has no finite logarithm, so SILENT_DB stands in for it, and it converts back to
    // exactly 0.
    EXPECT_DOUBLE_EQ(gain_to_db(0.0), SILENT_DB);
    EXPECT_NEAR(gain_to_db(0.5), -6.0206, 1e-4);
}

TEST(NullAudio, VoicesAreBusyForTheirSoundsLength) {
    NullAudio audio;
    SoundId sound = audio.load_sound(write_wav("yw_blip.wav", 0.5));
    ASSERT_NE(sound, 0);
    // The same path gives the same id, even though the file has just been written again.
    EXPECT_EQ(audio.load_sound(write_wav("yw_blip.wav", 0.5)), sound);
    EXPECT_NEAR(audio.sound_length(sound), 0.5, 1e-3);

    VoiceId voice = audio.create_voice();
    audio.voice_set_sound(voice, sound);
    audio.voice_set_pitch(voice, 2.0);  // twice as fast: done in a quarter second
    audio.voice_set_bus(voice, "Nowhere");
    EXPECT_EQ(audio.voice(voice)->bus, "Master");
    audio.voice_play(voice);
    EXPECT_TRUE(audio.voice_busy(voice));
    audio.update(0.2);
    EXPECT_TRUE(audio.voice_busy(voice));
    // At double pitch the sound lasts 0.25 seconds: still busy after 0.2, finished after 0.3.
    audio.update(0.1);
    EXPECT_FALSE(audio.voice_busy(voice));
    audio.voice_play(voice);
    audio.voice_stop(voice);
    EXPECT_FALSE(audio.voice_busy(voice));
    // Counts starts, so the play that was stopped at once is included.
    EXPECT_EQ(audio.voice(voice)->plays, 2);
}

TEST(NullAudio, MissingFilesAndIdZeroAreHarmless) {
    NullAudio audio;
    EXPECT_EQ(audio.load_sound("/nonexistent/x.wav"), 0);
    EXPECT_EQ(audio.open_stream("/nonexistent/x.ogg"), 0);
    VoiceId voice = audio.create_voice();
    audio.voice_set_sound(voice, 0);
    audio.voice_play(voice);
    EXPECT_FALSE(audio.voice_busy(voice));
    // Failed loads return 0, so a caller may pass the result on unchecked and simply hear nothing.
    audio.voice_play(0);
    audio.stream_play(0);
    EXPECT_FALSE(audio.stream_playing(0));
    EXPECT_DOUBLE_EQ(audio.stream_length(0), 0.0);
}

TEST(NullAudio, StreamsPlayPauseStopAndLoop) {
    NullAudio audio;
    StreamId music = audio.open_stream(write_wav("yw_song.wav", 2.0));
    ASSERT_NE(music, 0);
    EXPECT_NEAR(audio.stream_length(music), 2.0, 1e-3);
    audio.stream_play(music);
    audio.update(0.5);
    EXPECT_NEAR(audio.stream_position(music), 0.5, 1e-9);
    audio.stream_pause(music);
    EXPECT_TRUE(audio.stream_paused(music));
    audio.update(1.0);
    EXPECT_NEAR(audio.stream_position(music), 0.5, 1e-9);
    // Playing a paused stream goes on from 0.5, so two more seconds pass its end at 2.0; it then
    // stops and rewinds.
    audio.stream_play(music);
    audio.update(2.0);  // ran out
    EXPECT_FALSE(audio.stream_playing(music));
    EXPECT_DOUBLE_EQ(audio.stream_position(music), 0.0);

    audio.stream_set_loop(music, true);
    audio.stream_play(music);
    audio.update(2.5);
    EXPECT_TRUE(audio.stream_playing(music));
    // A looping stream wraps instead of stopping: 2.5 seconds into a 2 second file is 0.5.
    EXPECT_NEAR(audio.stream_position(music), 0.5, 1e-3);
    audio.stream_seek(music, 1.5);
    // Stop rewinds to the start, not to the place last sought, unlike pause, which keeps the
    // position.
    audio.stream_stop(music);
    EXPECT_DOUBLE_EQ(audio.stream_position(music), 0.0);
    audio.close_stream(music);
    EXPECT_FALSE(audio.stream(music));
}

}  // namespace
}  // namespace yw
