// The catalogue's fixed facts: what the campaign, the map, the routes and the tools rely on for
// every level, whatever its geometry. A designer changing a room must keep these.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/campaign_difficulty.h"
#include "content/levels.h"

namespace yw {
namespace {

struct ObjectFact {
    std::string id;
    Kind kind;
    std::vector<Verb> verbs;
};

struct LevelFact {
    std::string id;
    std::string title;
    std::string subtitle;
    int stars;
    int hints;
    std::optional<Rect> bounds;
    Vec2 spawn;
    int tiles;
    std::vector<ObjectFact> objects;
};

const std::vector<LevelFact> kFacts = {
    {"bridge_before_teeth_01",
     "先别拆桥",
     "11 · 综合挑战 / 先安排去路，再改变地形",
     3,
     4,
     std::nullopt,
     {90.0, 640.0},
     10,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"round_trip_02",
     "绕一圈，带回来",
     "12 · 综合挑战 / 上下层回路 / 单屏全景",
     4,
     5,
     Rect{40.0, 500.0, 1760.0, 600.0},
     {350.0, 1060.0},
     11,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"learn_walk",
     "先迈出一步",
     "01 · 基础操作 / 移动与跳跃",
     1,
     1,
     std::nullopt,
     {140.0, 660.0},
     4,
     {{"exit", Kind::door, {}}}},
    {"learn_hop",
     "借一个跳跃",
     "02 · 新动作 / 跳跃",
     1,
     2,
     std::nullopt,
     {140.0, 660.0},
     2,
     {{"hopper", Kind::mob, {Verb::hop}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}}},
    {"learn_chase",
     "跟我到这里",
     "03 · 新动作 / 追逐",
     1,
     2,
     std::nullopt,
     {140.0, 660.0},
     5,
     {{"friend", Kind::mob, {Verb::chase}}, {"box", Kind::box, {}}, {"exit", Kind::door, {}}}},
    {"practice_carrier",
     "一起上台",
     "04 · 组合练习 / 追逐 + 跳跃",
     1,
     2,
     std::nullopt,
     {90.0, 660.0},
     2,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"learn_bite",
     "开路后，先收牙",
     "06 · 啃咬与钻缝",
     1,
     3,
     std::nullopt,
     {120.0, 540.0},
     9,
     {{"friend", Kind::mob, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"practice_exit",
     "请门过来",
     "07 · 综合练习 / 换动作，换用途",
     2,
     3,
     std::nullopt,
     {120.0, 660.0},
     6,
     {{"biter", Kind::mob, {Verb::bite}},
      {"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"medium_return_verb",
     "借完还要还",
     "05 · 中等谜题 / 追逐与跳跃",
     2,
     3,
     std::nullopt,
     {700.0, 660.0},
     14,
     {{"friend", Kind::mob, {Verb::chase}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"box", Kind::box, {}},
      {"exit", Kind::door, {}}}},
    {"medium_one_bite",
     "这一口，留给谁",
     "10 · 钻缝开路与载体接力",
     3,
     4,
     std::nullopt,
     {1100.0, 520.0},
     8,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"hard_pair_relay",
     "隔岸相望",
     "08 · 高难 / 停放与跨岸接力",
     3,
     4,
     Rect{40.0, 180.0, 1520.0, 530.0},
     {570.0, 500.0},
     7,
     {{"box", Kind::box, {Verb::hop}},
      {"relay", Kind::box, {Verb::chase}},
      {"exit", Kind::door, {Verb::chase}}}},
    {"hard_pair_return",
     "近在脚下",
     "09 · 高难 / 分路运输与能力回收",
     3,
     4,
     std::nullopt,
     {270.0, 680.0},
     6,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"friend", Kind::box, {}},
      {"exit", Kind::door, {Verb::hop, Verb::chase}}}},
    {"hard_last_borrow",
     "借路，也借归途",
     "13 · 高难 / 先上去，再退回来",
     4,
     5,
     Rect{40.0, 180.0, 1200.0, 610.0},
     {150.0, 540.0},
     15,
     {{"biter", Kind::mob, {Verb::chase, Verb::bite}},
      {"box", Kind::box, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"deep_descent",
     "借到最后一层",
     "14 · 极难 / 双跳与回借",
     5,
     6,
     Rect{40.0, 180.0, 1500.0, 720.0},
     {550.0, 515.0},
     31,
     {{"relay", Kind::box, {Verb::chase, Verb::hop}},
      {"box", Kind::box, {Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrowed_lift",
     "梯子也要借出去",
     "15 · 四星挑战 / 错层叠放与能力回收",
     4,
     4,
     Rect{400.0, 300.0, 920.0, 540.0},
     {718.0, 620.0},
     14,
     {{"base", Kind::box, {Verb::chase, Verb::hop}},
      {"crate", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"below_the_exit",
     "先借一条下路",
     "16 · 四星挑战 / 先落门，再开顶",
     4,
     4,
     Rect{480.0, 240.0, 1000.0, 500.0},
     {780.0, 530.0},
     18,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrowed_twice",
     "先借出去，再接回来",
     "17 · 极难 / 一份跳跃的上下接力",
     5,
     4,
     Rect{200.0, 220.0, 1320.0, 600.0},
     {600.0, 580.0},
     27,
     {{"box", Kind::box, {Verb::hop, Verb::chase}},
      {"reserve", Kind::mob, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"snail_wall",
     "沿墙送一口",
     "18 · 壁行蜗牛 / 沿墙送动作",
     2,
     3,
     std::nullopt,
     {320.0, 640.0},
     11,
     {{"snail", Kind::snail, {}},
      {"runner", Kind::mob, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"snail_relay",
     "墙上的接力",
     "19 · 多物种接力 / 动作还给载体",
     4,
     3,
     Rect{40.0, 140.0, 1200.0, 570.0},
     {320.0, 640.0},
     13,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"exit", Kind::door, {}}}},
    {"snail_return",
     "借上去，再借出来",
     "20 · 极难 / 石廊上下的回借",
     4,
     4,
     Rect{40.0, 0.0, 1200.0, 750.0},
     {300.0, 400.0},
     20,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"hopper", Kind::mob, {Verb::hop}},
      {"reserve", Kind::mob, {}},
      {"exit", Kind::door, {}}}},
    {"underpass_relay",
     "楼上借，楼下还",
     "21 · 极难 / 上下分路与交叉回借",
     5,
     4,
     Rect{40.0, 40.0, 1400.0, 840.0},
     {300.0, 400.0},
     29,
     {{"snail", Kind::snail, {}},
      {"box", Kind::box, {Verb::hop, Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"last_borrow",
     "把路借给另一只",
     "22 · 组合练习 / 双箱换位",
     2,
     5,
     Rect{400.0, 120.0, 1080.0, 780.0},
     {950.0, 670.0},
     8,
     {{"box", Kind::box, {Verb::hop}},
      {"upper", Kind::box, {Verb::chase}},
      {"exit", Kind::door, {}}}},
    {"split_level_exchange",
     "上下都要借一遍",
     "23 · 高难 / 双层分工与回收",
     4,
     5,
     Rect{400.0, 160.0, 1264.0, 740.0},
     {875.0, 642.0},
     20,
     {{"box", Kind::box, {Verb::chase, Verb::hop}},
      {"upper", Kind::box, {}},
      {"biter", Kind::mob, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"under_eaves",
     "屋檐下面的路",
     "24 · 进阶 / 倒挂的向导",
     3,
     4,
     Rect{280.0, 220.0, 1000.0, 620.0},
     {795.0, 580.0},
     10,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::bite}},
      {"snail", Kind::snail, {}},
      {"exit", Kind::door, {}}}},
    {"lower_the_carrier",
     "交叉换乘",
     "25 · 极难 / 先送伙伴，再接回门",
     5,
     4,
     Rect{300.0, 180.0, 1800.0, 880.0},
     {740.0, 400.0},
     43,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop}},
      {"upper", Kind::box, {}},
      {"snail", Kind::snail, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"across_then_below",
     "隔岸的一跃",
     "26 · 高难 / 先过桥，再开路",
     4,
     4,
     Rect{400.0, 180.0, 1060.0, 680.0},
     {790.0, 300.0},
     17,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop, Verb::bite}},
      {"snail", Kind::snail, {}},
      {"exit", Kind::door, {}}}},
    {"passenger_to_the_attic",
     "阁楼里的乘客",
     "27 · 高难 / 小乘客先上楼",
     4,
     4,
     Rect{600.0, 180.0, 940.0, 660.0},
     {1000.0, 500.0},
     14,
     {{"box", Kind::box, {Verb::chase}},
      {"biter", Kind::mob, {Verb::hop}},
      {"snail", Kind::snail, {Verb::bite}},
      {"exit", Kind::door, {}}}},
    {"borrow_from_the_destination",
     "借过以后",
     "28 · 高难 / 回路里的约定",
     4,
     4,
     Rect{400.0, 200.0, 1000.0, 640.0},
     {650.0, 520.0},
     16,
     {{"box", Kind::box, {Verb::hop}},
      {"biter", Kind::mob, {}},
      {"snail", Kind::snail, {Verb::chase}},
      {"exit", Kind::door, {Verb::bite}}}},
};

TEST(Catalogue, EveryEntryHasItsFixedFacts) {
    const std::vector<LevelLayout> catalogue = levels::all();
    ASSERT_EQ(catalogue.size(), kFacts.size());
    for (std::size_t i = 0; i < kFacts.size(); ++i) {
        const LevelFact& f = kFacts[i];
        const LevelLayout& l = catalogue[i];
        SCOPED_TRACE(f.id);
        EXPECT_EQ(l.id, f.id);
        EXPECT_EQ(l.title, f.title);
        EXPECT_EQ(l.subtitle, f.subtitle);
        EXPECT_EQ(campaign_difficulty::stars(l.id), f.stars);
        EXPECT_EQ(static_cast<int>(l.hints.size()), f.hints);
        EXPECT_EQ(l.bounds, f.bounds);
        EXPECT_EQ(l.spawn, f.spawn);
        EXPECT_EQ(static_cast<int>(l.terrain.size()), f.tiles);
        EXPECT_FALSE(l.note.empty());
        ASSERT_EQ(l.actors.size(), f.objects.size());
        for (std::size_t k = 0; k < f.objects.size(); ++k) {
            EXPECT_EQ(l.actors[k].id, f.objects[k].id);
            EXPECT_EQ(l.actors[k].kind, f.objects[k].kind);
            EXPECT_EQ(l.actors[k].verbs, f.objects[k].verbs);
        }
    }
}

TEST(Catalogue, SubtitleOpensWithTheCampaignPosition) {
    const std::vector<LevelLayout> catalogue = levels::all();
    const std::vector<int>& order = levels::campaign_order();
    for (std::size_t pos = 0; pos < order.size(); ++pos) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", static_cast<int>(pos + 1));
        EXPECT_EQ(catalogue[static_cast<std::size_t>(order[pos])].subtitle.substr(0, 2), number);
    }
}

TEST(Catalogue, CampaignOrderHoldsEveryIndexOnce) {
    const std::vector<int>& order = levels::campaign_order();
    EXPECT_EQ(order.front(), 2);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(order.size(), levels::all().size());
    for (int index : order) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, levels::LEVEL_COUNT);
    }
}

TEST(Catalogue, TileIdsAndHpAreSane) {
    for (const LevelLayout& l : levels::all()) {
        SCOPED_TRACE(l.id);
        for (const Tile& t : l.terrain) {
            EXPECT_TRUE(t.hp == -1 || (t.hp >= 1 && t.hp <= 3));
            EXPECT_GT(t.rect.w, 0.0);
            EXPECT_GT(t.rect.h, 0.0);
        }
        EXPECT_TRUE(l.hints.size() >= 1 && l.hints.size() <= 6);
    }
}

TEST(Catalogue, NextLevelFollowsTheCampaign) {
    struct Case {
        int index;
        int next;
    };
    for (const Case c :
         {Case{1, 12}, Case{9, 0}, Case{27, -1}, Case{-1, -1}, Case{2, 3}, Case{28, -1}}) {
        EXPECT_EQ(levels::next_level(c.index), c.next) << c.index;
    }
}

TEST(Catalogue, UnknownIdsRateAsALesson) {
    EXPECT_EQ(campaign_difficulty::stars("custom_1712345678901"), 1);
    EXPECT_EQ(campaign_difficulty::label("custom_1712345678901"), "基础教学");
    EXPECT_EQ(campaign_difficulty::label("deep_descent"), "极难挑战");
    EXPECT_EQ(campaign_difficulty::label("practice_exit"), "组合练习");
    EXPECT_EQ(campaign_difficulty::label("snail_return"), "高难挑战");
    EXPECT_EQ(campaign_difficulty::label("under_eaves"), "进阶挑战");
}

TEST(Catalogue, ChangingACopyLeavesTheNextCallUntouched) {
    std::vector<LevelLayout> first = levels::all();
    const std::vector<LevelLayout> pristine = levels::all();
    first[17].terrain[6].hp = 0;
    first[17].actors.clear();
    first[0].title = "changed";
    first.pop_back();
    EXPECT_EQ(levels::all(), pristine);
}

TEST(Catalogue, SnailRelayKeepsTheSnailWallSpawn) {
    const std::vector<LevelLayout> catalogue = levels::all();
    EXPECT_EQ(catalogue[18].spawn, catalogue[17].spawn);
}

}  // namespace
}  // namespace yw
