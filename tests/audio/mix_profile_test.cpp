/*
 * Checks that a lookup returns the gain read from the JSON, that an absent key gives the caller's
 * fallback, and that a non-number, a malformed document or a missing file gives nullopt when no
 * fallback is passed.
 */
#include "audio/mix_profile.h"

#include <gtest/gtest.h>

namespace yw::audio {
namespace {

TEST(MixProfile, ReadsGainsAndFallsBackOnAnythingElse) {
    MixProfile p = MixProfile::parse(R"({"gain_db": {"sfx/jump_1.wav": -4.5, "music/bgm_1.ogg": 0,
                                                     "sfx/odd.wav": "loud"}, "other": 1})");
    EXPECT_EQ(p.gain_db("sfx/jump_1.wav"), -4.5);
    // The stored 0 wins over the fallback of -3: zero is a gain, not an absence.
    EXPECT_EQ(p.gain_db("music/bgm_1.ogg", -3.0), 0.0);
    EXPECT_EQ(p.gain_db("sfx/odd.wav"), std::nullopt);  // not a number
    EXPECT_EQ(p.gain_db("sfx/jump_2.wav", -15.0), -15.0);
    for (const char* text : {"", "[1, 2]", "{\"gain_db\": 3}", "{\"gains\": {}}", "{broken"})
        EXPECT_EQ(MixProfile::parse(text).gain_db("sfx/jump_1.wav"), std::nullopt) << text;
    EXPECT_EQ(MixProfile::load("/no/such/folder/mix_profile.json").gain_db("sfx/jump_1.wav"), std::nullopt);
}

}  // namespace
}  // namespace yw::audio
