/*
 * Keeps the lesson text in one table keyed by level id. Callers pass a level id to get its pages,
 * the last page to open at the start, and whether the level is coached during play instead. A
 * second small table turns diagram modes into names and back. Both tables are constant, so the
 * lookups need no order of calls.
 */
#include "content/tutorial_lessons.h"

#include <array>
#include <map>
#include <string>

namespace yw::lessons {

namespace {

// LessonMode::none has no entry, so it has no name to parse. Keep the size equal to the entries: a
// larger one would add pairs of none and "", and parse_mode("") would then succeed.
constexpr std::array<std::pair<LessonMode, std::string_view>, 9> MODE_NAMES = {{
    {LessonMode::snail, "snail"},
    {LessonMode::chase, "chase"},
    {LessonMode::combine, "combine"},
    {LessonMode::bite, "bite"},
    {LessonMode::crawl, "crawl"},
    {LessonMode::disarm, "disarm"},
    {LessonMode::exit_safe, "exit_safe"},
    {LessonMode::exit, "exit"},
    {LessonMode::door_carrier, "door_carrier"},
}};

constexpr std::pair<std::string_view, std::string_view> CLICK{"鼠标左键", "取走或交出动作"};
constexpr std::pair<std::string_view, std::string_view> WALK{"A / D", "左右走"};
constexpr std::pair<std::string_view, std::string_view> JUMP{"空格", "跳"};

// Each body says what its diagram shows and what to try next; the titles name the idea.
const std::map<std::string, std::vector<LessonPage>, std::less<>>& table() {
    // Built on the first call and kept until the program ends, so references to the pages stay
    // valid. The transparent std::less<> lets find take a string_view without building a string.
    // The order of the learn_bite pages matters: BITE_CRAWL_PAGE and BITE_DISARM_PAGE are indices
    // into it.
    static const std::map<std::string, std::vector<LessonPage>, std::less<>> t = {
        {"learn_walk",
         {{"走到亮着灯的门前",
           "按住右移就能走，台阶前按一下跳跃。一级一级上去，碰到门就过关。",
           LessonMode::none,
           {{"D / →", "向右走"}, JUMP}}}},
        {"learn_hop",
         {{"借一个跳跃",
           "空手点一下蹦跳的月鳍，它的「跳跃」就到了你这里。交给箱子，站上去一起升高。",
           LessonMode::none,
           {CLICK, JUMP}}}},
        {"learn_chase",
         {{"追逐：它会跟着你走",
           "带上「追逐」的箱子会一路朝你走来。从一直跟着你的月鳍那里取走追逐，交给箱子试试。",
           LessonMode::chase,
           {CLICK, WALK}}}},
        {"practice_carrier",
         {{"一个箱子，两个动作",
           "箱子同时带着「追逐」和「跳跃」，就会一边蹦一边跟来。把两个动作都交给它，顺序随你。",
           LessonMode::combine,
           {CLICK, JUMP}}}},
        {"learn_bite",
         {{"啃咬：离它远一点",
           "带「啃咬」的箱子一张一合，身边的木板咬几口就碎了，你也一样。别走进它嘴边。",
           LessonMode::bite,
           {WALK}},
          {"矮缝里只有月鳍钻得过",
           "月鳍会压扁身子，从矮石板底下钻过去找你。把追逐交给坑里的月鳍，站到缝的另一头等它。",
           LessonMode::crawl,
           {CLICK, WALK}},
          {"先收牙，再靠近",
           "走近之前，先把它的「啃咬」取回来：空手点它，牙就到了你的暂存槽里。",
           LessonMode::disarm,
           {CLICK}}}},
        {"practice_exit",
         {{"门也能带动作",
           "把「跳跃」交给门，门自己就会蹦起来。试试把动作送给门，请它过来帮忙。",
           LessonMode::exit,
           {CLICK}},
          {"带着牙的门不让进",
           "门上还有「啃咬」时，碰到它也过不了关。用完先把啃咬从门上取回来，再走进去。",
           LessonMode::exit_safe,
           {CLICK}}}},
        {"hard_pair_return",
         {{"门可以站在箱子上",
           "门站在会跳的箱子上，就被一起托高了。让箱子钻到门底下，再让它跳。",
           LessonMode::door_carrier,
           {CLICK}}}},
        {"snail_wall",
         {{"蜗牛会贴着墙爬",
           "蜗牛贴着石墙爬到高处，把身上的「追逐」带了上来。把动作交给墙脚的蜗牛，它会替你送上去。",
           LessonMode::snail,
           {CLICK}}}},
    };
    return t;
}

}  // namespace

std::string_view mode_name(LessonMode mode) {
    for (const auto& [m, name] : MODE_NAMES) {
        if (m == mode) return name;
    }
    return "";
}

std::optional<LessonMode> parse_mode(std::string_view name) {
    for (const auto& [m, n] : MODE_NAMES) {
        if (n == name) return m;
    }
    return std::nullopt;
}

const std::vector<LessonPage>& pages(std::string_view level_id) {
    // One shared empty list, so that an unknown id can be answered by reference too.
    static const std::vector<LessonPage> none;
    const auto& t = table();
    const auto it = t.find(level_id);
    return it == t.end() ? none : it->second;
}

int last_page_at_start(std::string_view level_id) {
    // An index, not a count: 0 opens the first page of learn_bite and holds back pages 1 and 2. A
    // level without a lesson also gets -1, so the result does not tell whether pages exist.
    return level_id == BITE_LESSON || level_id == "practice_carrier" ? 0 : -1;
}

bool coached_live(std::string_view level_id) {
    return level_id == "learn_walk" || level_id == "learn_hop";
}

}  // namespace yw::lessons
