// The stage guides: how many stages each level's guide has (the route announces exactly these),
// and the length rules the hint screen is laid out for.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/levels.h"
#include "content/official_demo.h"

namespace yw {
namespace {

int characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

constexpr std::array<int, 28> kStages{6, 7, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 5, 8,
                                      5, 4, 6, 3, 3, 5, 6, 5, 7, 4, 9, 4, 4, 6};

TEST(Guide, EveryLevelHasItsStagesWithinTheLengthRules) {
    const std::vector<LevelLayout> catalogue = levels::all();
    for (int index = 0; index < levels::LEVEL_COUNT; ++index) {
        SCOPED_TRACE(catalogue[static_cast<std::size_t>(index)].id);
        const Guide g = OfficialDemo::guide(index);
        EXPECT_EQ(static_cast<int>(g.size()), kStages[static_cast<std::size_t>(index)]);
        for (const GuideStage& s : g) {
            EXPECT_GE(characters(s.title), 4) << s.title;
            EXPECT_LE(characters(s.title), 12) << s.title;
            EXPECT_GE(characters(s.explanation), 10) << s.explanation;
            EXPECT_LE(characters(s.explanation), 54) << s.explanation;
        }
    }
}

TEST(Guide, OutsideTheCatalogueThereIsNone) {
    EXPECT_TRUE(OfficialDemo::guide(-1).empty());
    EXPECT_TRUE(OfficialDemo::guide(levels::LEVEL_COUNT).empty());
}

}  // namespace
}  // namespace yw
