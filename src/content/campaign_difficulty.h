#pragma once
// Honest ratings of the built-in levels, 1 (a lesson) to 5 (minutes of thought for a good
// player), shown on the level map.

#include <string>
#include <string_view>

namespace yw::campaign_difficulty {

// 1 for any id that is not a built-in level (workshop levels).
int stars(std::string_view id);
// "基础教学", "组合练习", "进阶挑战", "高难挑战" or "极难挑战", by stars(id).
std::string label(std::string_view id);

}  // namespace yw::campaign_difficulty
