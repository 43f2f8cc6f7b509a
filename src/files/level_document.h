#pragma once
// The level document: the level being built in the workshop, headless. The workshop's screen
// draws it and calls these operations; nothing here knows about windows, input or drawing.
//
// THE WORKING COPY. `draft()` is the level being edited, a LevelFile (the layout plus the keys
// the game does not read, see level_file.h). Its layout's `bounds` is always set once a level
// is open. The document is "dirty" while the file text of the working copy differs from the
// text last saved or loaded (`saved_text`, "" for a level never saved). `has_draft()` is false
// only before the first open_layout / new_layout.
//
// THE SELECTION. `selection()` is {kind, index}: kind none (index -1), spawn (the frog's start;
// index -1; its box is the frog's 46 x 64 body standing on the spawn point), actor (index into
// draft().layout.actors) or terrain (index into draft().layout.terrain). Every operation keeps
// it pointing at a live item; undo and redo clear it.
//
// CHANGES AND UNDO. An edit is recorded as one undo step between begin_change() and
// commit_change(). begin_change() snapshots the working copy unless a change is already open
// (so a whole drag is one step: the workshop opens a change when the drag starts, calls
// move_to / resize_to as the pointer moves, and commits on release). commit_change() records
// the snapshot only when the file text changed, drops the oldest step beyond 60 and clears the
// redo steps. Operations marked "one change" below open and commit a change of their own (when
// the caller already has one open, they close it, taking the caller's edits into the same step);
// move_to and resize_to are part of the caller's change. Direct edits of fields that have no
// operation (the title, a tile's hp or thin flag) go through mutable_layout() inside a change;
// objects are added and removed only by the operations, which keep each object's unknown file
// keys with it.
//
// REFUSALS. Operations that can be refused return a message ("" = done) or false, and leave
// the working copy as it was. The messages are the ones the workshop shows on its status line.
//
//   open_layout(level)     working copy <- copy with bounds set (its own or AREA); history,
//                          open change and selection cleared; not dirty; no file path
//   new_layout()           the blank level (id new_level_id(), one floor, one door), dirty
//                          until saved; no file path
//   mark_unsaved()         counts the working copy as never saved (a copy of a built-in level
//                          opened with open_layout is new work, not a file)
//   dirty()                the working copy's file text differs from the saved text
//   undo() -> bool         commits an open change; false when there is nothing to undo
//   redo() -> bool         commits an open change; false when there is nothing to redo
//                          (a committed edit clears the redo steps, so redo is then false)
//   select(s)              sets the selection directly (nothing for an index out of range)
//   selected_actor(), selected_tile()   the selected record, or nullptr (also for the spawn)
//   bounds()               the selection's box, Rect{} for no selection
//   select_at(p) -> bool   selects the first item containing p (left/top edges inside): the
//                          spawn box, then actors last to first, then tiles last to first;
//                          otherwise nothing. Not a change
//   add_item(kind, p) -> bool   one change, by tool name: "spawn" moves the frog's start to
//                          p; "solid", "wood" (solid, 40 high), "thin", "bridge" (one-way, 20
//                          high) add a tile 120 wide with its top-left corner at p, hp 3 for
//                          wood and bridge; "mob", "box", "snail", "door" add an object with
//                          its feet on p, id "exit" for the door, else the smallest free
//                          "object_<n>" (the door tool moves an existing door instead). The
//                          item is selected and clamped into the map. True when something was
//                          placed or moved; false for a full list or an unknown kind
//   move_to(top_left)      the selection's box to top_left, clamped inside the map area
//   resize_to(size)        a selected tile's size, clamped to 10 .. the map's right/bottom edge
//   delete_selected() -> bool   one change: removes the selected tile or object (never the
//                          spawn) and clears the selection
//   toggle_verb(v) -> msg  one change: removes v if the selected object carries it, else
//                          appends it; refusals MSG_SELECT_OBJECT, MSG_TWO_VERBS
//   swap_verbs()           one change: reverses an object's two verbs; else nothing
//   duplicate_selected() -> bool  one change: copies a tile (20 px right, 20 px up, id "") or
//                          an object other than the door (40 px right, next "object_<n>" id,
//                          same kind and verbs) and selects the copy; false for none, the
//                          spawn, the door or a full list
//   map_bounds()           the working copy's map area
//   set_map_bounds(a) -> msg   one change; refusals MSG_BAD_BOUNDS, MSG_BOUNDS_CUT
//   inspect_layout()       errors (which block a test run) and warnings, in order
//   play_error()           the first error of the inspection, or ""
//   save(path), load(path) the workshop's saving and loading (level_storage.h): {ok, the
//                          status line's text}; a refused file never replaces the working copy

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "files/level_file.h"

namespace yw::files {

class LevelFileSystem;

inline constexpr std::size_t MAX_UNDO = 60;

inline constexpr std::string_view MSG_SELECT_OBJECT = "先选择动作源、箱子、蜗牛或出口";
inline constexpr std::string_view MSG_TWO_VERBS = "最多配置两个动作，先取消一个";
inline constexpr std::string_view MSG_BAD_BOUNDS = "地图宽度需为 400–6000，高度需为 300–4000。";
inline constexpr std::string_view MSG_BOUNDS_CUT = "新边界会裁掉已有物体；请先移动物体或扩大地图。";
// The inspection's texts; a body's name (its id, or SPAWN_NAME) comes first where one is due.
inline constexpr std::string_view MSG_DRAFT_INVALID = "数据或边界不合法：检查物体尺寸、位置及动作。";
inline constexpr std::string_view MSG_NEED_DOOR = "需要一个出口：选择“出口”工具放置。";
inline constexpr std::string_view SPAWN_NAME = "玩家出生点";
inline constexpr std::string_view MSG_EMBEDDED = " 嵌入实体地形，请调整位置。";
inline constexpr std::string_view MSG_NO_GROUND = " 下方没有地形，开始后可能落出地图。";
inline constexpr std::string_view MSG_BODIES_OVERLAP = " 初始位置重叠。";  // a + " 与 " + b + this
// The tile-overlap scan stops once the warnings reach this many.
inline constexpr std::size_t TILE_WARNING_STOP = 30;

enum class SelectionKind : std::uint8_t { none, spawn, actor, terrain };
// "", "spawn", "actor", "terrain"
std::string_view selection_kind_name(SelectionKind kind);

struct Selection {
    SelectionKind kind = SelectionKind::none;
    int index = -1;
    bool operator==(const Selection&) const = default;
};

// "地形 i 与 j 重叠，确认是否为有意叠放。" with tiles numbered from 1.
std::string tiles_overlap_warning(std::size_t first, std::size_t second);

struct Inspection {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// What saving or loading did: `ok` and the status line's text (on success too).
struct FileStatus {
    bool ok = false;
    std::string message;
};

class LevelDocument {
public:
    LevelDocument();

    // ---- the working copy ----
    bool has_draft() const { return has_draft_; }
    const LevelFile& draft() const { return draft_; }
    const LevelLayout& layout() const { return draft_.layout; }
    // For edits that have no operation of their own; call inside begin/commit_change.
    LevelLayout& mutable_layout() { return draft_.layout; }
    const std::string& saved_text() const { return saved_text_; }
    // The file last saved to or loaded from; empty for none.
    const std::filesystem::path& file_path() const { return file_path_; }

    void open_layout(const LevelFile& level);
    void open_layout(const LevelLayout& layout) { open_layout(LevelFile(layout)); }
    void new_layout();
    void mark_unsaved() { saved_text_.clear(); }
    // "custom_<Unix time in milliseconds>", the id of every new workshop level.
    static std::string new_level_id();
    // The blank level with the given id.
    static LevelLayout blank_level(std::string id);
    bool dirty() const;
    std::string text() const { return encode(draft_); }

    // ---- history ----
    void begin_change();
    void commit_change();
    bool change_open() const { return before_.has_value(); }
    bool undo();
    bool redo();
    std::size_t undo_steps() const { return past_.size(); }
    std::size_t redo_steps() const { return future_.size(); }

    // ---- selection ----
    const Selection& selection() const { return selection_; }
    void select(Selection s);  // an index out of range selects nothing
    const ActorSpec* selected_actor() const;
    const Tile* selected_tile() const;
    Rect bounds() const;
    bool select_at(Vec2 point);

    // ---- editing ----
    bool add_item(std::string_view kind, Vec2 point);
    void move_to(Vec2 top_left);
    void resize_to(Vec2 size);
    bool delete_selected();
    std::string toggle_verb(Verb verb);
    void swap_verbs();
    bool duplicate_selected();
    Rect map_bounds() const;
    static bool valid_bounds(const Rect& area) { return files::valid_bounds(area); }
    std::string set_map_bounds(const Rect& area);

    // ---- checks ----
    Inspection inspect_layout() const;
    std::string play_error() const;

    // ---- files (level_storage.cpp) ----
    FileStatus save(const std::filesystem::path& path);
    FileStatus save(const std::filesystem::path& path, LevelFileSystem& fs);
    FileStatus load(const std::filesystem::path& path);
    FileStatus load(const std::filesystem::path& path, LevelFileSystem& fs);

private:
    // Runs edit as one change of its own.
    template <class Edit>
    auto as_change(Edit edit);
    ActorSpec* actor_at_selection();  // nullptr unless an object in the list is selected
    Tile* tile_at_selection();
    std::string next_object_id() const;
    void place_selection(Vec2 top_left);  // move_to without the selection checks

    LevelFile draft_;
    bool has_draft_ = false;
    Selection selection_;
    std::deque<LevelFile> past_;    // oldest first
    std::deque<LevelFile> future_;  // next redo last
    std::optional<LevelFile> before_;
    std::string saved_text_;
    std::filesystem::path file_path_;
};

}  // namespace yw::files
