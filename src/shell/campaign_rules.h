#pragma once
// The small rules of the campaign that need only the progress map and the campaign order: which
// level states the map shows, which story chapters a win opens and which third of the pond it
// completes. The game node's flow calls them; nothing here has state.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace yw {

// The story chapters' unlock rule (content/story_chapters) on the progress map, which opens them
// on the value true and nothing else. `campaign_ids`: the level ids in campaign order.
std::vector<int> unlocked_chapters(const nlohmann::json& progress,
                                   const std::vector<std::string>& campaign_ids);
// What marking `level_id` cleared would open that the progress alone does not.
std::vector<int> newly_unlocked_chapters(const nlohmann::json& progress,
                                         const std::vector<std::string>& campaign_ids,
                                         std::string_view level_id);

inline constexpr int POND_GROUP_SIZE = 7;
inline constexpr int POND_GROUP_COUNT = 3;
// Thirds whose seven levels are all marked true, ascending.
std::vector<int> completed_pond_groups(const nlohmann::json& progress,
                                       const std::vector<std::string>& campaign_ids);
// The lowest third that marking `level_id` completes; -1 for none.
int new_pond_group(const nlohmann::json& progress, const std::vector<std::string>& campaign_ids,
                   std::string_view level_id);

// "cleared", "available" or "locked" for the level at `campaign_position` (-1: not in the
// campaign, which is locked).
std::string_view campaign_level_state(const nlohmann::json& progress,
                                      const std::vector<std::string>& campaign_ids,
                                      int campaign_position);

// The first campaign position not cleared; 0 when all are (or the campaign is empty).
int next_unfinished_position(const nlohmann::json& progress,
                             const std::vector<std::string>& campaign_ids);

}  // namespace yw
