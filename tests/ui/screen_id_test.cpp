/*
 * Checks a hand-written table of screen ids against their text names in both directions and
 * through stream output.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ui/screen_id.h"

namespace yw {
namespace {

// The names are what the sound, the stage and the tools read: each one exactly.
TEST(ScreenId, NamesAreExactBothWays) {
    const std::pair<ScreenId, const char*> names[] = {
        {ScreenId::menu, "menu"},         {ScreenId::intro, "intro"},
        {ScreenId::levels, "levels"},     {ScreenId::play, "play"},
        {ScreenId::pause, "pause"},       {ScreenId::won, "won"},
        {ScreenId::dead, "dead"},         {ScreenId::demo, "demo"},
        {ScreenId::tutorial, "tutorial"}, {ScreenId::chapter, "chapter"},
        {ScreenId::stories, "stories"},   {ScreenId::settings, "settings"},
        {ScreenId::editor, "editor"},     {ScreenId::pond_moment, "pond_moment"},
    };
    // A screen added to ALL_SCREENS but not to this table fails here, so the loop can't silently
    // leave one out.
    ASSERT_EQ(std::size(names), ALL_SCREENS.size());
    for (const auto& [id, name] : names) {
        EXPECT_EQ(screen_name(id), name);
        EXPECT_EQ(parse_screen(name), id) << name;
        std::ostringstream printed;
        printed << id;
        EXPECT_EQ(printed.str(), name);
    }
    // Parsing is strict: case, stray spaces, a space for the underscore and a longer word that
    // starts with a valid name are all refused.
    for (const char* other : {"", "Play", " play", "play ", "pond moment", "help", "playing"}) {
        EXPECT_FALSE(parse_screen(other).has_value()) << '"' << other << '"';
    }
}

}  // namespace
}  // namespace yw
