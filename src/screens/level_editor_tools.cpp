/*
 * Turns pointer events and keys into changes of the level document, the view and the chosen tool,
 * and tells the screen through hooks, which may be left unset. A left press passes from
 * pointer_event to left_press and, when it selects, to start_selection, which opens a document
 * change; motion edits within it and the release commits it. The dragging, resizing and panning
 * flags carry the gesture from one event to the next. Actions that must not meet a half-finished
 * edit, such as undo or a pan, call settle first.
 */
#include "screens/level_editor_tools.h"

#include <array>
#include <cmath>

namespace yw::screens {

namespace {

// The right and bottom edges are outside: for a rectangle from 0 to 100, 0 is in and 100 is not.
bool inside(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom(); }

bool is_button(const InputEvent& e) {
    return e.type == InputType::MouseButtonPressed || e.type == InputType::MouseButtonReleased ||
           e.type == InputType::MouseWheel;
}

std::size_t item_count(const files::LevelDocument& d) {
    return d.layout().terrain.size() + d.layout().actors.size();
}

}  // namespace

bool is_placing_tool(std::string_view tool) {
    static constexpr std::array<std::string_view, 9> TOOLS = {"solid", "thin", "wood",  "bridge", "mob",
                                                               "box",   "snail", "door", "spawn"};
    for (std::string_view t : TOOLS)
        if (t == tool) return true;
    return false;
}

void EditorTools::changed() {
    call(hooks.refresh_world);
    call(hooks.rebuild);
}

// Focus goes first because leaving a field may still write its value, which has to be in the
// document before the commit and before whatever the caller does next.
void EditorTools::settle() {
    call(hooks.release_focus);
    document.commit_change();
    dragging = false;
    resizing = false;
    panning = false;
}

void EditorTools::set_tool(std::string_view name) {
    tool = std::string(name);
    if (is_placing_tool(name)) status = STATUS_TOOL;
    call(hooks.rebuild);
}

bool EditorTools::on_handle(Vec2 screen) const {
    const Tile* t = document.selected_tile();
    if (!t) return false;
    // The square is built in screen pixels, so it stays the same size at any zoom. For a corner at
    // (400, 300) it covers x from 391 up to but not including 409.
    const Vec2 corner = view.to_screen(Vec2{t->rect.right(), t->rect.bottom()});
    const Rect square{corner - Vec2{HANDLE_SIZE / 2, HANDLE_SIZE / 2}, {HANDLE_SIZE, HANDLE_SIZE}};
    return inside(square, screen);
}

bool EditorTools::pointer_event(const InputEvent& e) {
    const Vec2 screen = e.position;
    const Vec2 page = view.to_page(screen);
    // 1. The gesture in progress follows the pointer.
    if (e.type == InputType::MouseMoved && panning) {
        view.pan(screen - pan_last);
        pan_last = screen;
        return true;
    }
    if (e.type == InputType::MouseMoved && dragging) {
        if (resizing) {
            if (const Tile* t = document.selected_tile()) document.resize_to(snap_point(page, snap) - t->rect.position());
        } else {
            // The grab offset is removed before snapping, so the item's corner lands on the grid,
            // not the pointer. Grabbed at (107, 103), an item at (100, 100) has offset (7, 3).
            document.move_to(snap_point(page - drag_offset, snap));
        }
        call(hooks.refresh_world);
        return true;
    }
    // 2.
    if (!is_button(e)) return false;
    // 3.
    if (e.type == InputType::MouseButtonReleased) {
        // Releases are handled before the VIEW test, so a gesture that ends over a panel still
        // ends.
        if (panning && (e.button == MouseButton::Left || e.button == MouseButton::Middle)) {
            panning = false;
            return true;
        }
        if (dragging && e.button == MouseButton::Left) {
            dragging = false;
            resizing = false;
            document.commit_change();
            call(hooks.rebuild);
            return true;
        }
    }
    // 4.
    if (!inside(VIEW, screen)) return false;
    // 5.
    if (e.type == InputType::MouseWheel) {
        if (!dragging && e.wheel != 0) {
            view.zoom_at(screen, std::pow(WHEEL_ZOOM, e.wheel));
            call(hooks.rebuild);  // the zoom label
        }
        return true;
    }
    const bool pressed = e.type == InputType::MouseButtonPressed;
    // 6.
    const bool space = hooks.space_held && hooks.space_held();
    if (pressed && (e.button == MouseButton::Middle || (e.button == MouseButton::Left && space))) {
        // This must precede setting panning, because settle clears that flag.
        settle();
        panning = true;
        pan_last = screen;
        return true;
    }
    // 7.
    if (pressed && e.button == MouseButton::Right) {
        set_tool("select");
        return true;
    }
    // 8.
    if (!pressed || e.button != MouseButton::Left) return false;
    return left_press(e, page);
}

bool EditorTools::left_press(const InputEvent& e, Vec2 page) {
    // 9.
    call(hooks.release_focus);
    if (!inside(document.map_bounds(), page)) {
        document.select({});
        call(hooks.rebuild);
        return true;
    }
    if (is_placing_tool(tool)) {
        // 10. An item under the pointer wins over placing, unless Shift forces it.
        if (!e.shift && document.select_at(page)) {
            tool = "select";
            return start_selection(e.position, page);
        }
        // 11.
        const std::size_t before = item_count(document);
        document.add_item(tool, snap_point(page, snap));
        // An unchanged count means the item was refused. The spawn point is not in the count and a
        // door need not raise it, so both are taken as placed.
        const bool placed = item_count(document) != before || tool == "spawn" || tool == "door";
        if (!placed) {
            status = STATUS_FULL;
        } else if (e.shift) {
            status = STATUS_PLACING;
        } else {
            tool = "select";
            status = STATUS_PLACED;
        }
        changed();
        return true;
    }
    // 12.
    return start_selection(e.position, page);
}

bool EditorTools::start_selection(Vec2 screen, Vec2 page) {
    // The handle is tried first because it reaches 9 px beyond the tile, where select_at could
    // pick a neighbour.
    if (on_handle(screen)) resizing = true;
    else document.select_at(page);
    if (document.selection().kind != files::SelectionKind::none) {
        status = STATUS_SELECTED;
        document.begin_change();
        dragging = true;
        drag_offset = page - document.bounds().position();
    } else {
        resizing = false;
    }
    call(hooks.rebuild);
    return true;
}

void EditorTools::key_event(const InputEvent& e) {
    if (!e.fresh_press()) return;
    if (e.key == Key::F5) {
        call(hooks.test_run);
        return;
    }
    if (e.ctrl && e.key == Key::S) {
        call(hooks.save);
        return;
    }
    // Digits and Delete typed into the title must not change the level.
    if (hooks.title_focused && hooks.title_focused()) return;
    if (e.ctrl) {
        if (e.key == Key::Z) undo();
        else if (e.key == Key::Y) redo();
        else if (e.key == Key::D) copy();
        return;
    }
    switch (e.key) {
        case Key::Escape:
            // Settling commits an open drag, so Escape keeps the item where it was dragged.
            settle();
            set_tool("select");
            break;
        case Key::Delete: remove(); break;
        case Key::Num1: toggle_verb(Verb::chase); break;
        case Key::Num2: toggle_verb(Verb::hop); break;
        case Key::Num3: toggle_verb(Verb::bite); break;
        case Key::Home:
            fit();
            call(hooks.rebuild);
            break;
        default: break;
    }
}

void EditorTools::toggle_verb(Verb verb) {
    const std::string refusal = document.toggle_verb(verb);
    // An empty string means the verb was toggled; otherwise the document's refusal becomes the
    // status message.
    status = refusal.empty() ? std::string(STATUS_VERBS) : refusal;
    changed();
}

void EditorTools::copy() {
    status = document.duplicate_selected() ? STATUS_COPIED : STATUS_NOT_COPIED;
    changed();
}

void EditorTools::remove() {
    if (document.delete_selected()) changed();
}

void EditorTools::undo() {
    // A drag in progress is committed first, so undo works on a closed change.
    settle();
    document.undo();
    changed();
}

void EditorTools::redo() {
    settle();
    document.redo();
    changed();
}

}  // namespace yw::screens
