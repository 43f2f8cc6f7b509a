/*
 * Derives unlocks, level states and pond groups from a JSON progress map and the ordered level
 * ids, keeping nothing between calls. Story chapters and pond groups go by marked_true(), while
 * level states and the next position go by counts_as_cleared(). The order of the ids matters,
 * since groups and neighbouring levels are found by position.
 */
#include "shell/campaign_rules.h"

#include <algorithm>

#include "content/story_chapters.h"
#include "files/progress.h"

namespace yw {

using nlohmann::json;

namespace {

// Indexes ids without a bounds check, so the caller must pass a group that fits completely. Group
// 1 reads positions 7 to 13.
bool group_complete(const json& progress, const std::vector<std::string>& ids, int group) {
    for (int i = group * POND_GROUP_SIZE; i < (group + 1) * POND_GROUP_SIZE; ++i) {
        if (!files::marked_true(progress, ids[static_cast<std::size_t>(i)])) return false;
    }
    return true;
}

json with_cleared(const json& progress, std::string_view level_id) {
    // Works on a copy, so the caller's progress stays as it was. Anything but an object becomes an
    // empty one, because a string key on an array or a number would throw.
    json after = progress.is_object() ? progress : json::object();
    after[std::string(level_id)] = true;
    return after;
}

}  // namespace

std::vector<int> unlocked_chapters(const json& progress, const std::vector<std::string>& ids) {
    return story::unlocked([&](std::string_view id) { return files::marked_true(progress, id); }, ids);
}

std::vector<int> newly_unlocked_chapters(const json& progress, const std::vector<std::string>& ids,
                                         std::string_view level_id) {
    return story::newly_unlocked([&](std::string_view id) { return files::marked_true(progress, id); },
                                 ids, level_id);
}

std::vector<int> completed_pond_groups(const json& progress, const std::vector<std::string>& ids) {
    std::vector<int> out;
    // The division drops a part-filled group: 20 ids give 2 groups, which keeps group_complete()
    // inside the list.
    const int groups = std::min(POND_GROUP_COUNT, static_cast<int>(ids.size()) / POND_GROUP_SIZE);
    for (int k = 0; k < groups; ++k) {
        if (group_complete(progress, ids, k)) out.push_back(k);
    }
    return out;
}

int new_pond_group(const json& progress, const std::vector<std::string>& ids,
                   std::string_view level_id) {
    const std::vector<int> before = completed_pond_groups(progress, ids);
    // A level already marked true gives the same list before and after, so replaying it returns
    // -1.
    for (int k : completed_pond_groups(with_cleared(progress, level_id), ids)) {
        if (std::find(before.begin(), before.end(), k) == before.end()) return k;
    }
    return -1;
}

std::string_view campaign_level_state(const json& progress, const std::vector<std::string>& ids,
                                      int position) {
    // This check comes first because a negative position cast to size_t would index far outside
    // the list.
    if (position < 0 || position >= static_cast<int>(ids.size())) return "locked";
    // Tested before the unlock-all key, so that key never turns a cleared level back into an
    // available one.
    if (files::counts_as_cleared(progress, ids[static_cast<std::size_t>(position)])) return "cleared";
    if (files::marked_true(progress, files::UNLOCK_ALL_KEY)) return "available";
    if (position == 0) return "available";
    if (files::counts_as_cleared(progress, ids[static_cast<std::size_t>(position - 1)])) {
        return "available";
    }
    return "locked";
}

int next_unfinished_position(const json& progress, const std::vector<std::string>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!files::counts_as_cleared(progress, ids[i])) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace yw
