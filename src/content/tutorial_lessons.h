#pragma once
// The lessons: the pages a level teaches with, one short title and a line or two of body for
// each, and the diagram that page shows. Which levels open their lesson by themselves, and which
// of the early levels are coached live instead, is decided here too, so the panel and the coach
// never spell a level id of their own.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace yw::lessons {

// The animated diagram of a page. `none` belongs to the pages of the live-coached levels, which
// never open; their card shows no scene.
enum class LessonMode {
    none,
    snail,
    chase,
    combine,
    bite,
    crawl,
    disarm,
    exit_safe,
    exit,
    door_carrier
};

inline constexpr LessonMode ALL_MODES[] = {
    LessonMode::snail,     LessonMode::chase, LessonMode::combine,
    LessonMode::bite,      LessonMode::crawl, LessonMode::disarm,
    LessonMode::exit_safe, LessonMode::exit,  LessonMode::door_carrier,
};

// "snail", "chase", "combine", "bite", "crawl", "disarm", "exit_safe", "exit", "door_carrier";
// "" for none.
std::string_view mode_name(LessonMode mode);
// The mode of exactly that name; nothing for any other text.
std::optional<LessonMode> parse_mode(std::string_view name);

struct LessonPage {
    std::string_view title;  // one line
    std::string_view body;   // one or two lines
    LessonMode mode = LessonMode::none;
    // (key, what it does): the controls the page is about. The panel does not show them.
    std::vector<std::pair<std::string_view, std::string_view>> keys;
};

// The pages of a level, in order; empty for a level without a lesson.
const std::vector<LessonPage>& pages(std::string_view level_id);

// The last page a lesson opens with at the level's start (the bite lesson keeps its later pages
// for the moments they explain; the carrier lesson shows its first page only). -1: all of them.
int last_page_at_start(std::string_view level_id);

// The first two levels are coached during play instead of with a panel.
bool coached_live(std::string_view level_id);

// The bite lesson and its two cues: the wood that caps the shaft (its index in the level's
// terrain) and the stump sampled first (the level's last tile), and how far right the frog must
// stand for the crawl page.
inline constexpr std::string_view BITE_LESSON = "learn_bite";
inline constexpr int BITE_CRAWL_PAGE = 1;
inline constexpr int BITE_DISARM_PAGE = 2;
inline constexpr int BITE_HATCH_TILE = 3;
inline constexpr double BITE_CRAWL_FROG_X = 220.0;

}  // namespace yw::lessons
