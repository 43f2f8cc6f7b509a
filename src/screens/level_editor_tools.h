#pragma once
// The workshop's tools on the level document, apart from any widget or window: the state of
// the pointer gesture, the chosen tool and palette, snapping, the view, the status line's
// message, and what a pointer event or a key does. The screen (level_editor.h) feeds it the
// events the interface did not take and does what the hooks ask: reload the canvas, rebuild
// the widgets, start a test run, save.
//
// Pointer events, first rule that matches wins (positions are screen pixels; the page point is
// the view's mapping of it):
//   1. motion while panning moves the view; motion while dragging moves (or, on the resize
//      handle, resizes) the selection to the snapped point
//   2. other events that are not buttons or the wheel are left alone
//   3. a left or middle release ends a pan; a left release ends a drag and commits it
//   4. anything outside VIEW is left alone
//   5. the wheel zooms at the pointer (not while dragging)
//   6. a middle press, or a left press with Space held, settles edits and starts a pan
//   7. a right press returns to the select tool
//   8. anything but a left press is left alone
//   9. a left press ends any field edit; outside the map area it clears the selection
//  10. with a placing tool and no Shift, a press on an item selects it (the tool returns to
//      select) and goes on as a selection press
//  11. placing adds the tool's item at the snapped point; without Shift the tool returns to
//      select
//  12. selecting: the 18 × 18 handle at a selected tile's bottom-right corner resizes it;
//      otherwise the item under the point is selected; a selection starts a drag
//
// Keys (presses, no repeats): F5 test run, Ctrl+S save; while the title field has focus
// nothing else. Escape: select tool; Ctrl+Z / Ctrl+Y undo / redo; Ctrl+D copy; Delete
// delete; 1, 2, 3 toggle chase, hop, bite; Home fits the view.

#include <functional>
#include <string>
#include <string_view>

#include "core/records.h"
#include "files/level_document.h"
#include "platform/input_event.h"
#include "screens/level_editor_view.h"

namespace yw::screens {

inline constexpr std::string_view STATUS_WELCOME = "滚轮缩放 · 中键或空格拖动平移 · F5 试跑 · F2 返回";
inline constexpr std::string_view STATUS_TOOL = "点击空白放置；Shift 连续放置；右键回到选择。";
inline constexpr std::string_view STATUS_PLACED = "已放置并返回选择，可直接点击或拖动物体。";
inline constexpr std::string_view STATUS_PLACING = "连续放置：Shift + 点击继续；右键返回选择。";
inline constexpr std::string_view STATUS_FULL = "物体数量已达上限。";
inline constexpr std::string_view STATUS_SELECTED = "已选中，可直接拖动；右侧可修改属性。";
inline constexpr std::string_view STATUS_VERBS = "动作已更新；左侧第一项会先被吸取。";
inline constexpr std::string_view STATUS_COPIED = "已复制，保留动作顺序与材质。";
inline constexpr std::string_view STATUS_NOT_COPIED = "请选择可复制的地形、月鳍或箱子，且不要超过数量上限。";

// The resize handle: a square of this many screen pixels centred on a tile's bottom-right.
inline constexpr double HANDLE_SIZE = 18.0;

// "select" and the placing tools, by the names the document's add_item takes.
bool is_placing_tool(std::string_view tool);

class EditorTools {
public:
    struct Hooks {
        std::function<void()> release_focus;  // ends a title or field edit (which commits it)
        std::function<void()> refresh_world;  // the working copy changed: redraw the canvas
        std::function<void()> rebuild;        // what the widgets show changed
        std::function<void()> test_run;       // F5
        std::function<void()> save;           // Ctrl+S
        std::function<bool()> title_focused;
        std::function<bool()> space_held;
    };

    explicit EditorTools(files::LevelDocument& document) : document(document) {}

    files::LevelDocument& document;
    Hooks hooks;

    std::string tool = "select";
    std::string palette = "objects";  // "terrain" or "objects"
    bool snap = true;
    bool dragging = false;
    bool resizing = false;
    bool panning = false;
    Vec2 drag_offset;  // pointer minus the dragged item's top-left corner, page pixels
    Vec2 pan_last;     // screen
    EditorView view;
    std::string status{STATUS_WELCOME};

    // True when the event was used.
    bool pointer_event(const InputEvent& e);
    void key_event(const InputEvent& e);

    // Ends field edits, commits the open change, ends any drag or pan.
    void settle();
    // Sets the tool; a placing tool shows how placing works.
    void set_tool(std::string_view name);
    // Whether a screen point lies on the selected tile's resize handle.
    bool on_handle(Vec2 screen) const;

    void toggle_verb(Verb verb);
    void copy();
    void remove();
    void undo();
    void redo();
    void fit() { view.fit(document.map_bounds()); }

private:
    void changed();  // refresh and rebuild
    void call(const std::function<void()>& f) const {
        if (f) f();
    }
    bool left_press(const InputEvent& e, Vec2 page);
    bool start_selection(Vec2 screen, Vec2 page);
};

}  // namespace yw::screens
