#pragma once
// The campaign between levels: the progress file, what follows a level (the result card, the
// story chapters a win opens, the next level), the level map's rules, the screens the campaign
// leads to (menu, level map, settings, story library, replay, workshop) and the leaf curtain
// that covers a change of screen. Its state lives for the run; the progress file is its only
// record on disk.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records.h"
#include "files/user_files.h"
#include "shell/leaf_curtain.h"

namespace yw {

class Game;

// The built-in levels, their campaign order and ratings.
struct LevelCatalog {
    std::vector<LevelLayout> levels;
    std::vector<int> campaign;  // catalogue indices in play order
    std::function<int(std::string_view id)> stars;
    // The transfers of a level's official solution (by catalogue index); nothing when it has
    // none or the catalogue does not say.
    std::function<std::optional<int>(int index)> official_transfers;

    // The level's difficulty rating; 1 when the catalogue rates nothing.
    int rating(std::string_view id) const { return stars ? stars(id) : 1; }
    std::optional<int> official(int index) const {
        return official_transfers ? official_transfers(index) : std::nullopt;
    }
};

// What the win card says about the win just played: this win's transfers and world time,
// whether it beat one of the player's records of the level, and whether it needed no more
// transfers than the official solution.
struct WinSummary {
    int transfers = 0;
    double seconds = 0.0;
    bool record_fell = false;
    bool official = false;
};

class CampaignFlow {
public:
    // `progress_file`, `story_marker`: where the progress and the opening-story marker live (the
    // per-user data directory in the game).
    CampaignFlow(Game& game, std::filesystem::path progress_file, std::filesystem::path story_marker);
    ~CampaignFlow();
    CampaignFlow(const CampaignFlow&) = delete;
    CampaignFlow& operator=(const CampaignFlow&) = delete;

    // ---- state ------------------------------------------------------------------------------
    // Level id to true for every cleared level; other keys are kept as they came.
    nlohmann::json progress = nlohmann::json::object();
    // A workshop draft is being test-played: a level start loads `editor_draft` instead.
    bool editor_test = false;
    std::optional<LevelLayout> editor_draft;
    // With editor_test: the custom level is a level file named on the command line, not the
    // workshop's draft, so its cards and panels lead home instead of back to the workshop.
    bool file_run = false;
    // The player's best results by level id (personal_records.h); other keys kept as they came.
    nlohmann::json records = nlohmann::json::object();
    // The last win's line on the result card.
    WinSummary last_win;
    // Chapters already queued this run, the queue a win left, and the level after them.
    std::vector<std::string> story_seen;
    std::vector<int> story_queue;
    int story_next_level = -1;
    // Thirds of the campaign completed this run, and the level map's selected position.
    std::vector<int> pond_seen;
    int map_selected = -1;
    // The chapter the "chapter" screen plays, and whether the story library asked for it.
    int chapter_index = -1;
    bool chapter_from_library = false;
    // How the "intro" screen plays the opening: as a replay (from the story library or the
    // settings page), and what follows its end (nothing set: the settings page after a replay,
    // the menu after the first showing).
    bool intro_replay = false;
    std::function<void()> intro_finished;
    // The leaf curtain; made during start-up, so absent while the first screen is chosen.
    std::unique_ptr<LeafCurtain> curtain;

    // ---- the campaign's order ---------------------------------------------------------------
    std::vector<std::string> campaign_ids() const;
    int campaign_position(int catalogue_index) const;    // -1 when not in the campaign
    int next_campaign_level(int catalogue_index) const;  // -1 after the last
    // The first campaign level not cleared (a catalogue index); the first when all are.
    int next_unfinished() const;
    // "cleared", "available" or "locked" on the level map.
    std::string campaign_level_state(int catalogue_index) const;

    // ---- progress ---------------------------------------------------------------------------
    void read_progress();
    // Marks the current level cleared and writes the file (not in an automated or test run).
    void save_progress();
    void read_records();
    // A file test run of `level`: played like a workshop test run, nothing stored.
    void play_level_file(LevelLayout level);
    // A level file from the command line is being test-played.
    bool playing_level_file() const { return editor_test && file_run; }

    // ---- what follows a level ---------------------------------------------------------------
    // The level ended: a win is recorded (progress, chapters, the pond's thirds), then the
    // result card.
    void finish_level();
    // The win card's primary choice: queued chapters, then the next level (or the menu).
    void continue_after_win();
    void play_story_chapter(int index, bool from_library);
    // A chapter the library may play: opened by the progress, or queued earlier this run.
    bool chapter_available(int index) const;
    // The chapter's last page: the next queued chapter, the next level, or the win card.
    void finish_story_chapter();

    // ---- screens the campaign leads to ------------------------------------------------------
    // Starts the level unless it is locked.
    void select_campaign_level(int catalogue_index);
    void show_levels();
    void show_menu();
    void show_settings();
    void show_story_library();
    // The opening story at start-up: with "--intro-preview" always, never in an automated run,
    // else when the marker does not say it was seen (missing, unreadable or damaged: shown).
    bool should_show_intro();
    void show_intro(bool replay, std::function<void()> on_finished = {});
    // The marker file, read by should_show_intro and written by the story when the opening ends.
    files::UserFile& story_marker() { return story_marker_; }
    // The official replay (a test run has none and says so).
    void show_hint();
    void enter_editor();

    // ---- the curtain ------------------------------------------------------------------------
    // Runs `action` under the leaves; ignored while they run.
    bool change_with_leaves(std::function<void()> action);
    bool transition_active() const;
    // Cancels the curtain unless its own action is running (that action's level start or
    // screen change must not cancel it).
    void cancel_external_transition();

private:
    void after_chapter();
    // Enters the win of the current campaign level into the records and writes the file (not
    // in an automated run); fills last_win.
    void record_win();

    Game& game_;
    files::UserFile progress_file_;  // remembers whether the file may be replaced
    files::UserFile records_file_;   // beside the progress file
    files::UserFile story_marker_;
};

}  // namespace yw
