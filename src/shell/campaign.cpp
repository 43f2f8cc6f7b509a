// Between levels: what comes next after a level (the result card, then story chapters and the
// next level), the level map's rules, and every screen change that goes
// under the leaf curtain.

#include <algorithm>

#include "files/progress.h"
#include "shell/campaign_rules.h"
#include "shell/game.h"

namespace yw {

namespace {

constexpr std::string_view MSG_NO_REPLAY_IN_TEST = "自制关卡没有官方回放；按 F2 返回编辑。";

}  // namespace

std::vector<std::string> Game::campaign_ids() const {
    std::vector<std::string> ids;
    ids.reserve(catalog.campaign.size());
    for (int index : catalog.campaign) {
        if (index >= 0 && index < static_cast<int>(catalog.levels.size())) {
            ids.push_back(catalog.levels[static_cast<std::size_t>(index)].id);
        } else {
            ids.emplace_back();
        }
    }
    return ids;
}

int Game::campaign_position(int catalogue_index) const {
    const auto it = std::find(catalog.campaign.begin(), catalog.campaign.end(), catalogue_index);
    return it == catalog.campaign.end() ? -1 : static_cast<int>(it - catalog.campaign.begin());
}

int Game::next_campaign_level(int catalogue_index) const {
    const int pos = campaign_position(catalogue_index);
    if (pos < 0 || pos + 1 >= static_cast<int>(catalog.campaign.size())) return -1;
    return catalog.campaign[static_cast<std::size_t>(pos + 1)];
}

int Game::next_unfinished() const {
    if (catalog.campaign.empty()) return 0;
    return catalog.campaign[static_cast<std::size_t>(next_unfinished_position(progress, campaign_ids()))];
}

std::string Game::campaign_level_state(int catalogue_index) const {
    return std::string(
        yw::campaign_level_state(progress, campaign_ids(), campaign_position(catalogue_index)));
}

void Game::select_campaign_level(int catalogue_index) {
    if (campaign_level_state(catalogue_index) == "locked") return;
    editor_test = false;
    start_level(catalogue_index);
}

void Game::finish_level() {
    aim_button = 0;
    clear_flight();
    const bool won = world->state == PlayState::won;
    if (won && !editor_test) {
        const std::vector<std::string> ids = campaign_ids();
        const std::string id = world->level.id;
        const int group = new_pond_group(progress, ids, id);
        story_queue.clear();
        for (int c : newly_unlocked_chapters(progress, ids, id)) {
            const std::string chapter_id(story_chapters()[static_cast<std::size_t>(c)].id);
            if (std::find(story_seen.begin(), story_seen.end(), chapter_id) != story_seen.end()) {
                continue;
            }
            story_queue.push_back(c);
            story_seen.push_back(chapter_id);
        }
        save_progress();
        if (group >= 0 && std::find(pond_seen.begin(), pond_seen.end(), group) == pond_seen.end()) {
            pond_seen.push_back(group);
        }
    }
    switch_screen(won ? ScreenId::won : ScreenId::dead);
}

void Game::show_win_result() { switch_screen(ScreenId::won); }

void Game::continue_after_win() {
    if (screen_ != ScreenId::won || editor_test || transition_active()) return;
    story_next_level = next_campaign_level(world->level_index);
    if (!story_queue.empty()) {
        change_with_leaves([this] {
            const int chapter = story_queue.front();
            story_queue.erase(story_queue.begin());
            play_story_chapter(chapter, false);
        });
    } else if (story_next_level >= 0) {
        const int next = story_next_level;
        change_with_leaves([this, next] { start_level(next); });
    } else {
        change_with_leaves([this] { show_menu(); });
    }
}

void Game::play_story_chapter(int index, bool from_library) {
    const auto& chapters = story_chapters();
    if (index < 0 || index >= static_cast<int>(chapters.size())) return;
    if (from_library) {
        const std::vector<int> open = unlocked_chapters(progress, campaign_ids());
        const std::string id(chapters[static_cast<std::size_t>(index)].id);
        const bool seen = std::find(story_seen.begin(), story_seen.end(), id) != story_seen.end();
        if (!seen && std::find(open.begin(), open.end(), index) == open.end()) return;
    }
    chapter_index = index;
    chapter_from_library = from_library;
    if (find_screen(ScreenId::chapter)) {
        switch_screen(ScreenId::chapter);
        return;
    }
    // No story player yet: the chapter is passed over and the campaign goes on.
    if (from_library) {
        show_story_library();
    } else {
        after_chapter();
    }
}

void Game::after_chapter() {
    if (!story_queue.empty()) {
        const int chapter = story_queue.front();
        story_queue.erase(story_queue.begin());
        play_story_chapter(chapter, false);
    } else if (story_next_level >= 0) {
        start_level(story_next_level);
    } else {
        show_win_result();
    }
}

void Game::finish_story_chapter() {
    if (screen_ != ScreenId::chapter || transition_active()) return;
    change_with_leaves([this] { after_chapter(); });
}

void Game::show_levels() {
    const bool from_level = screen_ == ScreenId::play || screen_ == ScreenId::pause ||
                            screen_ == ScreenId::won || screen_ == ScreenId::dead;
    if (from_level && !editor_test) map_selected = campaign_position(world->level_index);
    if (map_selected < 0) map_selected = campaign_position(next_unfinished());
    map_selected = std::clamp(map_selected, 0, std::max(0, static_cast<int>(catalog.campaign.size()) - 1));
    editor_test = false;
    use_night_art();
    sync_trial_layers();
    switch_screen(ScreenId::levels);
}

void Game::show_menu() {
    cancel_external_transition();
    story_next_level = -1;
    story_queue.clear();
    editor_test = false;
    if (!stage_ready_) {
        leave_screen();
        screen_ = ScreenId::menu;
        clear_ui();
        return;
    }
    use_night_art();
    if (find_screen(ScreenId::menu)) {
        switch_screen(ScreenId::menu);
        return;
    }
    // No pond menu yet: the menu's "continue" is the only way on.
    start_level(next_unfinished());
}

void Game::show_settings() {
    if (find_screen(ScreenId::settings)) switch_screen(ScreenId::settings);
}

void Game::show_story_library() {
    cancel_external_transition();
    story_next_level = -1;
    if (find_screen(ScreenId::stories)) {
        switch_screen(ScreenId::stories);
        return;
    }
    if (find_screen(ScreenId::settings)) {
        switch_screen(ScreenId::settings);
    } else {
        show_menu();
    }
}

void Game::enter_editor() {
    if (!find_screen(ScreenId::editor)) return;
    use_night_art();
    switch_screen(ScreenId::editor);
}

void Game::show_hint() {
    if (editor_test) {
        notify(MSG_NO_REPLAY_IN_TEST);
        return;
    }
    presenter->reset_feedback(*this);
    presenter->reset_effects(*this);
    clear_flight();
    official_hint.open();
}

void Game::pause_game() {
    if (transition_active() || screen_ != ScreenId::play) return;
    aim_button = 0;
    switch_screen(ScreenId::pause);
}

bool Game::change_with_leaves(std::function<void()> action) {
    if (!leaf_transition || leaf_transition->active()) return false;
    aim_button = 0;
    jump_queued = false;
    clear_flight();
    accumulator = 0.0;
    return leaf_transition->begin(std::move(action));
}

bool Game::transition_active() const { return leaf_transition && leaf_transition->active(); }

void Game::cancel_external_transition() {
    if (leaf_transition && leaf_transition->active() && !leaf_transition->committing()) {
        leaf_transition->cancel();
    }
}

}  // namespace yw
