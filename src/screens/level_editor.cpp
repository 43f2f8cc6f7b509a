/*
 * Connects the level document, the editing tools and the running game. Input goes to the tools,
 * which change the document and call back through hooks; refresh_world() then loads the layout
 * into the game's world, and apply_view() copies the tools' view into the camera. Interface
 * rebuilds are mostly requested by a flag and carried out in update(). Operations that save, test
 * or replace the draft first settle open edits, so that they work on its latest state.
 */
#include "screens/level_editor.h"

#include <cmath>

#include "files/level_storage.h"
#include "shell/game.h"
#include "ui/dialog.h"
#include "ui/label.h"
#include "ui/text_field.h"

namespace yw::screens {

namespace {

ScreenTraits editor_traits() {
    ScreenTraits t;
    t.keys_first = true;      // F2 here means nothing; every key is the workshop's
    t.workshop_key = false;
    t.buttons_take_focus = false;
    t.canvas_layout = true;   // laid out on the bare canvas with its own view
    t.shows_world = false;    // drawn by the workshop itself, clipped to its viewport
    t.gamepad_navigation = false; // made for the mouse and keyboard
    return t;
}

}  // namespace

std::string status_line(bool dirty, std::string_view message) {
    return std::string(dirty ? "● 未保存  " : "已保存  ") + std::string(message);
}

std::string inspection_text(const files::Inspection& inspection) {
    std::string out = "错误 " + std::to_string(inspection.errors.size()) + " 项 · 提醒 " +
                      std::to_string(inspection.warnings.size()) + " 项\n";
    for (const std::string& e : inspection.errors) out += "\n[错误] " + e;
    for (const std::string& w : inspection.warnings) out += "\n[提醒] " + w;
    // Depends on errors alone: a layout with no errors and two warnings still gets this line.
    if (inspection.errors.empty()) out += "\n可以试跑；检查不保证路线一定可通关。";
    out += "\n\n错误会阻止试跑；提醒不会阻止。未完成的布局仍可保存。";
    return out;
}

LevelEditor::LevelEditor() : Screen(editor_traits()), levels_folder(files::levels_dir()) {
    // The hooks capture this, so the editor must stay at one address while the tools can call
    // them. Those that use game_ check it, because it is null until the first call that passes a
    // game in.
    EditorTools::Hooks& h = tools_.hooks;
    h.release_focus = [this] {
        if (game_) game_->widgets.root().set_focus(nullptr);
    };
    h.refresh_world = [this] { refresh_world(); };
    // Only sets the flag, so widgets are not replaced in the middle of the event that asked for
    // it.
    h.rebuild = [this] { request_rebuild(); };
    h.test_run = [this] { test_run(); };
    h.save = [this] { save(); };
    h.title_focused = [this] { return title_ && title_->has_focus(); };
    h.space_held = [this] { return game_ && game_->controls.held(Key::Space); };
}

LevelEditor::~LevelEditor() {
    // The widgets may outlive the screen by a moment when the game node goes: they must not
    // call back into it.
    if (ui::TextField* t = title_.get()) {
        t->on_text_changed = nullptr;
        t->on_focus_exited = nullptr;
    }
}

void LevelEditor::enter(Game& game) {
    game_ = &game;
    // An existing draft is kept, which is how the work survives a test run and the return from it.
    if (!document_.has_draft()) document_.new_layout();
    game.flow.editor_test = false;
    game.tongue.reset();
    game.controls.jump_queued = false;
    game.status.toast_left = 0.0;
    tools_.dragging = tools_.resizing = tools_.panning = false;
    refresh_world();
    // A view that was fitted once is left alone, so coming back shows the same part of the map.
    if (!tools_.view.fitted) tools_.fit();
    apply_view();
    build_top_bar();
    rebuild();
}

void LevelEditor::exit(Game& /*game*/) {
    // A field edit still open ends with the screen: its text is part of the draft.
    if (ui::TextField* t = title_.get(); t && t->has_focus()) title_left();
    document_.commit_change();
    tools_.dragging = tools_.resizing = tools_.panning = false;
}

void LevelEditor::refresh_world() {
    // Without a game there is nothing to show yet; enter() calls this again once there is one.
    if (!game_) return;
    Game& game = *game_;
    game.world->load_layout(document_.layout());
    game.world->level_index = -1;
    game.presenter->configure_scene(game);
    game.presenter->reset_motion(game);
    if (game.stage_ready()) game.presenter->reset_stage(game);
    update_status();
}

void LevelEditor::apply_view() {
    // The copy goes one way, from the tools to the camera. update() repeats it, so a zoom or
    // offset written straight into the camera is overwritten.
    if (!game_) return;
    game_->camera.zoom = tools_.view.zoom;
    game_->camera.offset = tools_.view.offset;
    game_->camera.update();  // the pointer's page point under the new view
}

void LevelEditor::fit_view() {
    tools_.fit();
    apply_view();
    request_rebuild();
}

void LevelEditor::settle() { tools_.settle(); }

void LevelEditor::focus_changed(Game& /*game*/, bool focused) {
    if (focused || !(tools_.dragging || tools_.panning)) return;
    tools_.dragging = tools_.resizing = tools_.panning = false;
    // Closes the change the drag had open, keeping what was moved so far.
    document_.commit_change();
    request_rebuild();
}

void LevelEditor::update(Game& game, double /*delta*/) {
    apply_view();
    // The flag is left set while another screen is current, so the request is not lost.
    if (rebuild_pending_ && game.screen() == ScreenId::editor) rebuild();
}

bool LevelEditor::dialog_open() const {
    return game_ && game_->widgets.root().top_modal() != nullptr;
}

bool LevelEditor::pointer_input(Game& game, const InputEvent& event) {
    game_ = &game;
    if (dialog_open()) return false;
    // Read before the tools see the event, to tell afterwards whether it changed the zoom.
    const double zoom = tools_.view.zoom;
    const bool used = tools_.pointer_event(event);
    // Panning is tested as well because it moves the offset while the zoom stays equal. The view
    // must reach the camera before point_at() below converts the position.
    if (tools_.view.zoom != zoom || tools_.panning) apply_view();
    if (event.is_mouse()) game.camera.point_at(event.position);
    if (tools_.view.zoom != zoom) update_status();
    return used;
}

bool LevelEditor::input(Game& game, const InputEvent& event) {
    game_ = &game;
    if (event.type != InputType::KeyPressed || dialog_open()) return false;
    tools_.key_event(event);
    apply_view();
    // Each key press counts as used here, even one the tools ignore, unless a dialog is open.
    return true;
}

// ---- the title field ----------------------------------------------------------------------

void LevelEditor::title_focused() { document_.begin_change(); }

void LevelEditor::title_edited(const std::string& text) {
    document_.begin_change();  // a no-op inside the edit; opens one if the field kept focus
    // Clearing the field stores the placeholder title in the layout; the field itself stays empty.
    document_.mutable_layout().title = text.empty() ? std::string(UNTITLED) : text;
    update_status();
}

void LevelEditor::title_left() {
    // Closes the change opened when the field got the focus, so one visit to the field is one
    // change.
    document_.commit_change();
    request_rebuild();
}

// ---- test run -------------------------------------------------------------------------------

void LevelEditor::test_run() {
    if (!game_) return;
    // Must come before the check, so that typed text and an unfinished drag are part of what is
    // judged and played.
    settle();
    const std::string error = document_.play_error();
    if (!error.empty()) {
        tools_.status = error;
        request_rebuild();
        update_status();
        show_inspection_dialog();
        return;
    }
    Game& game = *game_;
    // The test plays a copy: nothing in play can change the working copy.
    game.flow.editor_test = true;
    game.flow.editor_draft = document_.layout();
    // Flag and draft have to be in place before this call; enter() clears the flag on the way
    // back.
    game.start_level(0);
}

// ---- files ----------------------------------------------------------------------------------

void LevelEditor::save() {
    settle();
    if (path().empty()) {
        show_file_dialog(true);
        return;
    }
    save_to(path());
}

bool LevelEditor::writes_allowed() const {
    // An explicit setting wins either way. When unset, writing is refused only in a qa run, so
    // without a game it is allowed.
    return allow_writes.value_or(!(game_ && game_->command_line.qa));
}

void LevelEditor::save_to(const std::filesystem::path& p) {
    // Checked here too, since the file dialog calls this directly without passing through save().
    if (!writes_allowed()) {
        tools_.status = STATUS_NO_WRITES;
        request_rebuild();
        update_status();
        return;
    }
    const files::FileStatus result = document_.save(p);
    tools_.status = result.message;
    request_rebuild();
    update_status();
}

void LevelEditor::load_from(const std::filesystem::path& p) {
    const files::FileStatus result = document_.load(p);
    tools_.status = result.message;
    // On failure the tool, the world and the view stay as they are, and only the status message
    // tells of it.
    if (result.ok) {
        tools_.tool = "select";
        refresh_world();
        fit_view();
    }
    request_rebuild();
    update_status();
}

void LevelEditor::create_level(int choice) {
    settle();
    // The conditional yields a temporary vector in both cases, and the const reference keeps it
    // alive to the end of the function.
    const std::vector<int>& order = game_ ? game_->catalog.campaign : std::vector<int>{};
    // Choice 3 takes order[2], whose value is in turn the index into levels. Zero, a number past
    // the end or a null game gives the blank map.
    if (choice >= 1 && choice <= static_cast<int>(order.size()) && game_) {
        LevelLayout copy = game_->catalog.levels[static_cast<std::size_t>(order[choice - 1])];
        copy.id = files::LevelDocument::new_level_id();
        copy.title += COPY_SUFFIX;
        document_.open_layout(copy);
        // Follows open_layout() so that the untouched copy already counts as unsaved, and leaving
        // it brings up the discard question.
        document_.mark_unsaved();
        tools_.status = STATUS_NEW_COPY;
    } else {
        document_.new_layout();
        tools_.status = STATUS_NEW_BLANK;
    }
    tools_.tool = "select";
    refresh_world();
    fit_view();
    request_rebuild();
}

bool LevelEditor::confirm_quit(Game& game) {
    if (!document_.has_draft()) return true;
    game_ = &game;
    // Dropping the focus ends the title edit first, so that its text counts in the dirty() check
    // below.
    if (ui::TextField* t = title_.get(); t && t->has_focus()) game.widgets.root().set_focus(nullptr);
    document_.commit_change();
    if (!document_.dirty()) return true;
    confirm_discard([&game] { game.quit(0); });
    // False holds the quit back; it happens later from the dialog's action if the player agrees.
    return false;
}

}  // namespace yw::screens
