/*
 * Holds the captions and pictures of the story chapters, finds where a page lies on its chapter's
 * sheet, and works out which chapters a player's cleared levels open. Progress isn't stored here:
 * each query asks the caller's cleared function afresh and answers with indexes into CHAPTERS.
 * Pages are looked up separately, either as a picture of their own or as a cell of the shared
 * sheet.
 */
#include "content/story_chapters.h"

#include <algorithm>

namespace yw::story {

namespace {

// The words. Each page tells one small moment; the chapters follow the levels just cleared.

constexpr std::string_view OPENING_CAPTIONS[] = {
    "夜里的池塘睡着了，\n只有萤火虫还醒着。",
    "一只小青蛙也没有睡，\n它数着萤火，一盏，又一盏。",
    "它的舌头有个小秘密：\n能从别人那里，借来一个动作。",
    "借来一次跳跃，\n它就跳到了从没到过的高处。",
    "从高处望去，芦苇深处\n有一扇小门，亮着暖暖的灯。",
    "小青蛙想：去看看吧。\n这一夜，它的路就这样开始了。",
};

// After walking, a borrowed hop and a door that follows.
constexpr std::string_view DOOR_MOON[] = {
    "月亮升起来的时候，\n那扇门迈开小脚，走了。",
    "小青蛙一路追，一路喊：\n“等等我，你要去哪儿？”",
    "追上了才看见，它只是\n停在水边，望着月亮。",
    "原来它不是在逃跑，\n只是想有谁陪它走一段。",
};

// After carrying, returning a verb and the first bite.
constexpr std::string_view A_LITTLE_LONGER[] = {
    "借来的跳跃真好用，\n一下就上了高高的石台。",
    "可是石台下面，月鳍鱼\n怎么也跳不起来了。",
    "小青蛙低下头说：\n“只借你一小会儿，现在还给你。”",
    "追逐、跳跃，还有啃咬，\n借来的，都要好好还回去。",
};

// After the boxes that carry and the bite kept for the right one.
constexpr std::string_view BOX_TREASURES[] = {
    "木箱子总是闭着嘴，\n谁也不知道里面装着什么。",
    "那天夜里，它悄悄张开一条缝，\n缝里透出一点光。",
    "一颗圆石子，一片旧叶子，\n还有一点舍不得放走的萤光。",
    "小青蛙放进一片睡莲花瓣，\n箱子合上嘴，好像笑了。",
};

// After the long ways round and down.
constexpr std::string_view DOOR_REFLECTION[] = {
    "夜风停了，\n池水静得像一面镜子。",
    "镜子里有一扇亮灯的门，\n可岸上，什么也没有。",
    "抬头一看，门在高高的崖上，\n倒影替它先找到了路。",
    "上去的路要绕一大圈，\n还要记得，把借来的还回去。",
};

// After the lifts and the snail's first climb along the wall.
constexpr std::string_view WAIT_FOR_SNAIL[] = {
    "门、箱子和月鳍鱼，\n大家一起赶路，走得飞快。",
    "小青蛙回头一看——\n还有一个没跟上。",
    "蜗牛爬得很慢很慢，\n可它一直没有停下来。",
    "那就等等它吧，\n月亮也不着急。",
};

// After the relays upstairs and down.
constexpr std::string_view BEYOND_THE_POND[] = {
    "池塘那边亮着点点灯火，\n小青蛙从来没有去过。",
    "木箱子说：“坐上来吧。”\n月鳍鱼游在前面带路。",
    "它们慢慢划过整片池塘，\n月亮在水里跟着走。",
    "半路起了雾，看不见岸。\n蜗牛伸长眼睛：“在那边！”",
    "池塘另一边是森林的边缘，\n许多小门，都亮着灯。",
    "回头望去，来时的池塘\n也在远远地发着光。",
};

// After two boxes trade places: the year turns.
constexpr std::string_view FIRST_SNOW[] = {
    "夜里忽然冷了，芦苇黄了，\n一片雪轻轻落下来。",
    "它落在小青蛙的鼻尖上，\n凉凉的，一眨眼就化了。",
    "大家挤在门灯旁边，\n听雪落进池塘的声音。",
    "冬天要来了。小青蛙说：\n“等春天，我们再一起走。”",
};

// Pages count from zero: entry 2 is the third page, hence page_03 in the file name.
constexpr PageImage CHAPTER_02_REVISED[] = {
    {2, "assets/story_chapters/revised/chapter_02_page_03.png"}};
constexpr PageImage CHAPTER_05_REVISED[] = {
    {3, "assets/story_chapters/revised/chapter_05_page_04.png"}};
constexpr PageImage CHAPTER_06_REVISED[] = {
    {4, "assets/story_chapters/revised/chapter_06_page_05.png"}};

}  // namespace

// The number after the id is how many levels from the campaign's start must be cleared. Each
// chapter has as many captions as its grid has cells, 4 for 2 by 2 and 6 for 2 by 3; keep them
// equal when changing either.
const Chapter CHAPTERS[CHAPTER_COUNT] = {
    {"door_moon", 3, "它不是在逃跑", "assets/story_chapters/chapter_01.png", 2, 2, {}, DOOR_MOON},
    {"a_little_longer", 7, "借你一小会儿", "assets/story_chapters/chapter_02.png", 2, 2,
     CHAPTER_02_REVISED, A_LITTLE_LONGER},
    {"box_treasures", 10, "箱子里有什么", "assets/story_chapters/chapter_03.png", 2, 2, {},
     BOX_TREASURES},
    {"door_reflection", 14, "倒影里的门", "assets/story_chapters/chapter_04.png", 2, 2, {},
     DOOR_REFLECTION},
    {"wait_for_snail", 18, "还有一个没跟上", "assets/story_chapters/chapter_05.png", 2, 2,
     CHAPTER_05_REVISED, WAIT_FOR_SNAIL},
    {"beyond_the_pond", 21, "池塘另一边", "assets/story_chapters/chapter_06.png", 2, 3,
     CHAPTER_06_REVISED, BEYOND_THE_POND},
    {"first_snow", 22, "第一片雪", "assets/story_chapters/snow/comic_clean_muted_v4.png", 2, 2, {},
     FIRST_SNOW},
};

// Kept out of CHAPTERS, so unlocked() never reports it.
const Chapter OPENING = {"", 0, "", "assets/story_intro/comic.png", 2, 3, {}, OPENING_CAPTIONS};

// Empty when the page has no picture of its own.
std::string_view Chapter::page_image(int page) const {
    for (const PageImage& p : page_images)
        if (p.page == page) return p.image;
    return {};
}

Rect page_cell(const Chapter& chapter, int page, double sheet_w, double sheet_h) {
    // Columns and rows are tested separately because two negative values would give a positive
    // product; this also keeps zero out of the divisions below.
    if (page < 0 || page >= chapter.columns * chapter.rows || chapter.columns <= 0 ||
        chapter.rows <= 0)
        return {};
    const double cw = sheet_w / chapter.columns, ch = sheet_h / chapter.rows;
    // Pages run left to right, then down: with 2 columns, page 3 is column 1, row 1.
    const int col = page % chapter.columns, row = page / chapter.columns;
    // The margin comes off all four sides; a cell smaller than two margins gets size zero, not a
    // negative one.
    return {col * cw + PAGE_MARGIN, row * ch + PAGE_MARGIN, std::max(0.0, cw - 2 * PAGE_MARGIN),
            std::max(0.0, ch - 2 * PAGE_MARGIN)};
}

namespace {

// True only if the first n levels are all cleared, so a gap keeps later chapters shut.
bool first_cleared(const ClearedFn& cleared, const std::vector<std::string>& ids, int n) {
    // A campaign shorter than n can't open the chapter, and the loop must not index past its end.
    if (n > static_cast<int>(ids.size())) return false;
    for (int i = 0; i < n; ++i)
        if (!cleared(ids[static_cast<std::size_t>(i)])) return false;
    return true;
}

}  // namespace

std::vector<int> unlocked(const ClearedFn& cleared, const std::vector<std::string>& campaign_ids) {
    std::vector<int> out;
    for (int c = 0; c < CHAPTER_COUNT; ++c)
        if (first_cleared(cleared, campaign_ids, CHAPTERS[c].level)) out.push_back(c);
    return out;
}

// Compares the chapters open before and after counting level_id as cleared. Ask before cleared
// reports that level, or both lists match and the result is empty, as on a replay. Filling a gap
// can open several at once: with levels 1 to 7 cleared except 3, clearing 3 yields chapters 0 and
// 1.
std::vector<int> newly_unlocked(const ClearedFn& cleared,
                                const std::vector<std::string>& campaign_ids,
                                std::string_view level_id) {
    const std::vector<int> before = unlocked(cleared, campaign_ids);
    const ClearedFn after = [&](std::string_view id) { return id == level_id || cleared(id); };
    std::vector<int> out;
    for (int c : unlocked(after, campaign_ids))
        if (std::find(before.begin(), before.end(), c) == before.end()) out.push_back(c);
    return out;
}

}  // namespace yw::story
