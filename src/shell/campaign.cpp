/*
 * Carries the player from the end of one level to whatever follows: a win updates progress and
 * records and queues the chapters it opens, and the win card then leads through that queue to the
 * next level or the menu. The queue, story_next_level and editor_test are shared by many of the
 * methods, so the order in which they are set and cleared matters. Leaving the win card or a
 * finished chapter is handed to the curtain as an action, so such work belongs inside the action.
 * Where a screen is absent, several methods fall back to another so that the campaign goes on.
 */
#include "shell/campaign_flow.h"

#include <algorithm>

#include "content/story_chapters.h"
#include "files/opening_story.h"
#include "files/personal_records.h"
#include "files/progress.h"
#include "shell/campaign_rules.h"
#include "shell/game.h"

namespace yw {

namespace {

constexpr std::string_view MSG_NO_REPLAY_IN_TEST = "自制关卡没有官方回放；按 F2 返回编辑。";
// A level file played from the command line has no workshop behind it to go back to.
constexpr std::string_view MSG_NO_REPLAY_IN_FILE = "自制关卡没有官方回放。";

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// The records path is taken from progress_file_, which works because that member is declared, and
// therefore built, before records_file_.
CampaignFlow::CampaignFlow(Game& game, std::filesystem::path progress_file,
                           std::filesystem::path story_marker)
    : game_(game),
      progress_file_(std::move(progress_file)),
      records_file_(progress_file_.path().parent_path() / std::string(files::RECORDS_FILE)),
      story_marker_(std::move(story_marker)) {}

CampaignFlow::~CampaignFlow() = default;

std::vector<std::string> CampaignFlow::campaign_ids() const {
    const LevelCatalog& catalog = game_.catalog;
    std::vector<std::string> ids;
    ids.reserve(catalog.campaign.size());
    for (int index : catalog.campaign) {
        if (index >= 0 && index < static_cast<int>(catalog.levels.size())) {
            ids.push_back(catalog.levels[static_cast<std::size_t>(index)].id);
        } else {
            // An index outside the catalogue still takes a slot, so positions in this list stay
            // equal to positions in catalog.campaign.
            ids.emplace_back();
        }
    }
    return ids;
}

int CampaignFlow::campaign_position(int catalogue_index) const {
    const std::vector<int>& campaign = game_.catalog.campaign;
    const auto it = std::find(campaign.begin(), campaign.end(), catalogue_index);
    return it == campaign.end() ? -1 : static_cast<int>(it - campaign.begin());
}

int CampaignFlow::next_campaign_level(int catalogue_index) const {
    const std::vector<int>& campaign = game_.catalog.campaign;
    const int pos = campaign_position(catalogue_index);
    // A level outside the campaign, such as the custom one started as -1, has no successor either,
    // and continue_after_win() then goes to the menu.
    if (pos < 0 || pos + 1 >= static_cast<int>(campaign.size())) return -1;
    return campaign[static_cast<std::size_t>(pos + 1)];
}

int CampaignFlow::next_unfinished() const {
    const std::vector<int>& campaign = game_.catalog.campaign;
    if (campaign.empty()) return 0;
    return campaign[static_cast<std::size_t>(next_unfinished_position(progress, campaign_ids()))];
}

std::string CampaignFlow::campaign_level_state(int catalogue_index) const {
    return std::string(
        yw::campaign_level_state(progress, campaign_ids(), campaign_position(catalogue_index)));
}

void CampaignFlow::read_progress() { progress = files::read_progress(progress_file_); }

void CampaignFlow::save_progress() {
    if (game_.command_line.qa || editor_test) return;
    files::save_progress(progress, game_.world->level.id, progress_file_);
}

void CampaignFlow::read_records() { records = files::read_records(records_file_); }

void CampaignFlow::record_win() {
    const World& world = *game_.world;
    const std::optional<int> official = game_.catalog.official(world.level_index);
    // Set before the automated-run exit, so the card has it there too. With an official solution
    // of 3 transfers, a win in 3 counts and one in 4 does not; without a solution it stays false.
    last_win.official = official && world.transfers <= *official;
    if (game_.command_line.qa) return;
    const files::RecordChange change =
        files::enter_win(records, world.level.id, world.transfers, world.time, official);
    last_win.record_fell = change.record_fell();
    files::save_records(records, records_file_);
}

void CampaignFlow::play_level_file(LevelLayout level) {
    editor_draft = std::move(level);
    // Both flags and the draft must be in place before start_level(), because editor_test is what
    // makes the start load the draft.
    editor_test = true;
    file_run = true;
    game_.start_level(-1);
}

void CampaignFlow::select_campaign_level(int catalogue_index) {
    if (campaign_level_state(catalogue_index) == "locked") return;
    editor_test = false;
    game_.start_level(catalogue_index);
}

void CampaignFlow::finish_level() {
    game_.tongue.clear();
    const World& world = *game_.world;
    const bool won = world.state == PlayState::won;
    // Listing two values resets record_fell and official to false, so a test win, which skips
    // record_win(), does not show the marks of an earlier win.
    if (won) last_win = {world.transfers, world.time};
    if (won && !editor_test) {
        const std::vector<std::string> ids = campaign_ids();
        const std::string id = world.level.id;
        // The group and the chapters are worked out while progress is still as it was before this
        // win; save_progress() below marks the level cleared, after which a first win could no
        // longer be told from a repeat.
        const int group = new_pond_group(progress, ids, id);
        story_queue.clear();
        for (int c : newly_unlocked_chapters(progress, ids, id)) {
            const std::string chapter_id(story::CHAPTERS[c].id);
            if (contains(story_seen, chapter_id)) continue;
            story_queue.push_back(c);
            // Marked seen when queued, not when played, so winning the level again this run does
            // not queue the chapter twice.
            story_seen.push_back(chapter_id);
        }
        save_progress();
        record_win();
        if (group >= 0 && std::find(pond_seen.begin(), pond_seen.end(), group) == pond_seen.end()) {
            pond_seen.push_back(group);
        }
    }
    game_.switch_screen(won ? ScreenId::won : ScreenId::dead);
}

void CampaignFlow::continue_after_win() {
    if (game_.screen() != ScreenId::won || editor_test || transition_active()) return;
    // Kept in a member because chapters may play in between, and after_chapter() needs it once the
    // queue is empty.
    story_next_level = next_campaign_level(game_.world->level_index);
    if (!story_queue.empty()) {
        // The chapter leaves the queue inside the action, so a change that change_with_leaves()
        // refuses loses no chapter.
        change_with_leaves([this] {
            const int chapter = story_queue.front();
            story_queue.erase(story_queue.begin());
            play_story_chapter(chapter, false);
        });
    } else if (story_next_level >= 0) {
        // The action carries its own copy, so a later change to story_next_level cannot redirect
        // it.
        const int next = story_next_level;
        change_with_leaves([this, next] { game_.start_level(next); });
    } else {
        change_with_leaves([this] { show_menu(); });
    }
}

bool CampaignFlow::chapter_available(int index) const {
    if (index < 0 || index >= story::CHAPTER_COUNT) return false;
    const std::vector<int> open = unlocked_chapters(progress, campaign_ids());
    // Being queued this run is enough, even where progress was not written.
    return contains(story_seen, std::string(story::CHAPTERS[index].id)) ||
           std::find(open.begin(), open.end(), index) != open.end();
}

void CampaignFlow::play_story_chapter(int index, bool from_library) {
    if (index < 0 || index >= story::CHAPTER_COUNT) return;
    if (from_library && !chapter_available(index)) return;
    // Both fields are set before the switch so that they already describe this chapter when its
    // screen is entered.
    chapter_index = index;
    chapter_from_library = from_library;
    if (game_.find_screen(ScreenId::chapter)) {
        game_.switch_screen(ScreenId::chapter);
        return;
    }
    // A build without the story player (the shell's own tests): the chapter is passed over and
    // the campaign goes on.
    if (from_library) {
        show_story_library();
    } else {
        // This and after_chapter() call each other, but each round takes one chapter off the
        // queue, so the chain ends at a level or the win card.
        after_chapter();
    }
}

void CampaignFlow::after_chapter() {
    if (!story_queue.empty()) {
        const int chapter = story_queue.front();
        story_queue.erase(story_queue.begin());
        play_story_chapter(chapter, false);
    } else if (story_next_level >= 0) {
        game_.start_level(story_next_level);
    } else {
        // After the last level's chapters the win card returns; its "回到首页" goes home.
        game_.switch_screen(ScreenId::won);
    }
}

void CampaignFlow::finish_story_chapter() {
    if (game_.screen() != ScreenId::chapter || transition_active()) return;
    change_with_leaves([this] { after_chapter(); });
}

void CampaignFlow::show_levels() {
    const ScreenId from = game_.screen();
    const bool from_level = from == ScreenId::play || from == ScreenId::pause ||
                            from == ScreenId::won || from == ScreenId::dead;
    // Reads editor_test before it is cleared below: a test level is not on the map, so the earlier
    // selection stands.
    if (from_level && !editor_test) map_selected = campaign_position(game_.world->level_index);
    if (map_selected < 0) map_selected = campaign_position(next_unfinished());
    const int last = std::max(0, static_cast<int>(game_.catalog.campaign.size()) - 1);
    // With an empty campaign the position is still -1 here and last is 0, so the selection becomes
    // 0.
    map_selected = std::clamp(map_selected, 0, last);
    editor_test = false;
    game_.use_night_art();
    game_.sync_trial_layers();
    game_.switch_screen(ScreenId::levels);
}

void CampaignFlow::show_menu() {
    // When this runs as the curtain's own action the curtain is committing and is left alone;
    // called from elsewhere, it drops a pending change that would otherwise replace the menu.
    cancel_external_transition();
    story_next_level = -1;
    story_queue.clear();
    editor_test = false;
    if (!game_.stage_ready_) {
        // During start-up, before the stage exists, the menu is only named; it opens once the
        // stage is there.
        game_.name_screen(ScreenId::menu);
        return;
    }
    game_.use_night_art();
    if (game_.find_screen(ScreenId::menu)) {
        game_.switch_screen(ScreenId::menu);
        return;
    }
    // No pond menu yet: the menu's "continue" is the only way on.
    game_.start_level(next_unfinished());
}

void CampaignFlow::show_settings() {
    if (game_.find_screen(ScreenId::settings)) game_.switch_screen(ScreenId::settings);
}

void CampaignFlow::show_story_library() {
    cancel_external_transition();
    story_next_level = -1;
    if (game_.find_screen(ScreenId::stories)) {
        game_.switch_screen(ScreenId::stories);
    } else if (game_.find_screen(ScreenId::settings)) {
        game_.switch_screen(ScreenId::settings);
    } else {
        show_menu();
    }
}

bool CampaignFlow::should_show_intro() {
    // Tested first, so a preview shows the opening even in an automated run.
    if (game_.command_line.intro_preview) return true;
    if (game_.command_line.qa) return false;
    return !files::read_opening_story_seen(story_marker_);
}

void CampaignFlow::show_intro(bool replay, std::function<void()> on_finished) {
    // A build without the story player (the shell's own tests) has no opening to show.
    if (!game_.find_screen(ScreenId::intro)) return;
    // The replay flag and the follow-up are stored before the switch, ready for the screen to use
    // on entry.
    intro_replay = replay;
    intro_finished = std::move(on_finished);
    game_.switch_screen(ScreenId::intro);
}

void CampaignFlow::enter_editor() {
    if (!game_.find_screen(ScreenId::editor)) return;
    // The workshop's own test runs play its draft.
    file_run = false;
    game_.use_night_art();
    game_.switch_screen(ScreenId::editor);
}

void CampaignFlow::show_hint() {
    if (editor_test) {
        game_.status.notify(file_run ? MSG_NO_REPLAY_IN_FILE : MSG_NO_REPLAY_IN_TEST);
        return;
    }
    // Feedback, effects and the tongue belong to the live attempt and are cleared before the
    // replay opens over it.
    game_.presenter->reset_feedback(game_);
    game_.presenter->reset_effects(game_);
    game_.tongue.clear();
    game_.official_hint.open();
}

bool CampaignFlow::change_with_leaves(std::function<void()> action) {
    // Returns false without running or keeping the action, so callers must not assume it will
    // happen; before start-up has made the curtain, that is the outcome too.
    if (!curtain || curtain->active()) return false;
    // Under the leaves nothing may stay held: a finger on the pad would walk the next level.
    game_.mobile->reset();
    game_.controls.jump_queued = false;
    game_.tongue.clear();
    // Leftover step time is dropped so that it is not spent on steps in the world that comes next.
    game_.fixed_step.accumulator = 0.0;
    return curtain->begin(std::move(action));
}

bool CampaignFlow::transition_active() const { return curtain && curtain->active(); }

void CampaignFlow::cancel_external_transition() {
    if (curtain && curtain->active() && !curtain->committing()) curtain->cancel();
}

}  // namespace yw
