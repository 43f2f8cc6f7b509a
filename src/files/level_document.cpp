/*
 * Edits one level by copy and compare: a change keeps a full copy of the draft, edits the draft in
 * place, and on commit both are turned into file text to decide whether a step is recorded. The
 * same text answers dirty() and, read back through decode, tells whether a draft keeps the file's
 * rules. Operations reach their target through selection_, an index looked up again on use, so it
 * must be set before place_selection is called.
 */
#include "files/level_document.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "core/rect_rules.h"
#include "core/world.h"

namespace yw::files {

namespace {

std::int64_t unix_milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Keeps v in lo .. hi; when the range is empty (a box larger than the map) lo wins, so the box
// keeps its top-left corner on the map.
double clamp_low(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

// A row's values go straight into the new Tile, so another tile tool needs only a row here. Its hp
// has to be one the file reader accepts (-1, 1, 2 or 3), or the draft stops decoding.
struct TileTool {
    std::string_view name;
    bool thin;
    double height;
    int hp;
};
constexpr TileTool TILE_TOOLS[] = {
    {"solid", false, 40.0, -1},
    {"thin", true, 20.0, -1},
    {"wood", false, 40.0, 3},
    {"bridge", true, 20.0, 3},
};
constexpr double NEW_TILE_WIDTH = 120.0;

std::optional<Kind> object_tool(std::string_view name) {
    if (name == "mob") return Kind::mob;
    if (name == "box") return Kind::box;
    if (name == "door") return Kind::door;
    if (name == "snail") return Kind::snail;
    return std::nullopt;
}

// Where a duplicate lands relative to its source.
constexpr Vec2 TILE_COPY_OFFSET{20.0, -20.0};
constexpr Vec2 OBJECT_COPY_OFFSET{40.0, 0.0};

// actor_extra[i] belongs to actors[i], but the list may be shorter. With three actors and no
// extras, a new actor's keys would land at index 0 and be written with the first actor; padding
// first makes one index right in both lists.
void keep_extras_aligned(LevelFile& level) {
    level.actor_extra.resize(level.layout.actors.size(), nlohmann::json::object());
}

}  // namespace

std::string_view selection_kind_name(SelectionKind kind) {
    switch (kind) {
        case SelectionKind::spawn: return "spawn";
        case SelectionKind::actor: return "actor";
        case SelectionKind::terrain: return "terrain";
        case SelectionKind::none: break;
    }
    return "";
}

std::string tiles_overlap_warning(std::size_t first, std::size_t second) {
    return "地形 " + std::to_string(first) + " 与 " + std::to_string(second) +
           " 重叠，确认是否为有意叠放。";
}

LevelDocument::LevelDocument() { draft_.layout.bounds = AREA; }

// ---- the working copy ----

void LevelDocument::open_layout(const LevelFile& level) {
    draft_ = level;
    if (!draft_.layout.bounds) draft_.layout.bounds = AREA;
    if (!draft_.extra.is_object()) draft_.extra = nlohmann::json::object();
    has_draft_ = true;
    past_.clear();
    future_.clear();
    before_.reset();
    selection_ = {};
    saved_text_ = encode(draft_);
    file_path_.clear();
}

// The frog's feet and the door's are both at y 640, the top of a floor spanning x 40 to 1240, so
// both stand on it. The door must be called "exit", since the file reader ties that id to the door
// kind.
LevelLayout LevelDocument::blank_level(std::string id) {
    LevelLayout l;
    l.id = std::move(id);
    l.title = "新关卡";
    l.subtitle = "自制关卡";
    l.note = "F2 返回编辑，R 从当前草稿重新试跑。";
    l.hints = {"返回编辑器调整地形和动作。"};
    l.spawn = {100.0, 640.0};
    l.bounds = AREA;
    l.terrain = {Tile{{40.0, 640.0, 1200.0, 40.0}, false, -1, ""}};
    l.actors = {ActorSpec{"exit", Kind::door, 1130.0, 640.0, {}}};
    return l;
}

std::string LevelDocument::new_level_id() { return "custom_" + std::to_string(unix_milliseconds()); }

void LevelDocument::new_layout() {
    open_layout(blank_level(new_level_id()));
    // Has to follow open_layout, which stores the blank level's text as saved. Encoded text is
    // never empty, so an empty saved text makes the level dirty.
    mark_unsaved();
}

// Compares content instead of counting edits, so undoing back to the saved state is clean again.
// The whole level is encoded on each call.
bool LevelDocument::dirty() const { return encode(draft_) != saved_text_; }

// ---- history ----

void LevelDocument::begin_change() {
    if (!before_) before_ = draft_;
}

void LevelDocument::commit_change() {
    if (!before_) return;
    // A drag that ends where it began, or an operation that only changed the selection, gives
    // equal text: no step is recorded and the redo steps survive.
    if (encode(*before_) != encode(draft_)) {
        past_.push_back(std::move(*before_));
        while (past_.size() > MAX_UNDO) past_.pop_front();
        future_.clear();
    }
    // Moving the snapshot out leaves the optional engaged. Without this reset change_open() would
    // stay true and the next begin_change() would keep a moved-from level.
    before_.reset();
}

bool LevelDocument::undo() {
    // Closing an open change first makes it the newest step, so undo takes back the unfinished
    // drag and not the step before it.
    commit_change();
    if (past_.empty()) return false;
    future_.push_back(draft_);
    draft_ = std::move(past_.back());
    past_.pop_back();
    // After a restore the same index could name a different item.
    selection_ = {};
    return true;
}

bool LevelDocument::redo() {
    // An open change holds edits that are in no step yet; restoring over them would lose them.
    commit_change();
    if (future_.empty()) return false;
    // The draft goes onto past_ directly, because recording it through commit_change would clear
    // the redo steps still waiting.
    past_.push_back(draft_);
    while (past_.size() > MAX_UNDO) past_.pop_front();
    draft_ = std::move(future_.back());
    future_.pop_back();
    selection_ = {};
    return true;
}

// Begins only if no change is open, but commits in either case. An edit that returns false without
// touching the draft records nothing. The return type is deduced, so this definition must stand
// above its callers.
template <class Edit>
auto LevelDocument::as_change(Edit edit) {
    begin_change();
    auto result = edit();
    commit_change();
    return result;
}

// ---- selection ----

void LevelDocument::select(Selection s) {
    const LevelLayout& l = draft_.layout;
    const bool valid =
        (s.kind == SelectionKind::spawn) ||
        (s.kind == SelectionKind::actor && s.index >= 0 &&
         static_cast<std::size_t>(s.index) < l.actors.size()) ||
        (s.kind == SelectionKind::terrain && s.index >= 0 &&
         static_cast<std::size_t>(s.index) < l.terrain.size());
    if (!valid) {
        selection_ = {};
    } else {
        selection_ = {s.kind, s.kind == SelectionKind::spawn ? -1 : s.index};
    }
}

// The selection is checked against the lists on every use, so a list shortened through
// mutable_layout() leaves a selection that selects nothing rather than a dangling one.
ActorSpec* LevelDocument::actor_at_selection() {
    const auto i = static_cast<std::size_t>(selection_.index);
    if (selection_.kind != SelectionKind::actor || selection_.index < 0 ||
        i >= draft_.layout.actors.size()) {
        return nullptr;
    }
    return &draft_.layout.actors[i];
}

Tile* LevelDocument::tile_at_selection() {
    const auto i = static_cast<std::size_t>(selection_.index);
    if (selection_.kind != SelectionKind::terrain || selection_.index < 0 ||
        i >= draft_.layout.terrain.size()) {
        return nullptr;
    }
    return &draft_.layout.terrain[i];
}

const ActorSpec* LevelDocument::selected_actor() const {
    return const_cast<LevelDocument*>(this)->actor_at_selection();
}

const Tile* LevelDocument::selected_tile() const {
    return const_cast<LevelDocument*>(this)->tile_at_selection();
}

// The spawn has no record in a list, so it is answered first; an index that has gone out of range
// falls through both lookups to the empty box.
Rect LevelDocument::bounds() const {
    if (selection_.kind == SelectionKind::spawn) return spawn_box(draft_.layout.spawn);
    if (const ActorSpec* a = selected_actor()) return body_box(*a);
    if (const Tile* t = selected_tile()) return t->rect;
    return Rect{};
}

bool LevelDocument::select_at(Vec2 point) {
    const LevelLayout& l = draft_.layout;
    // Top to bottom as the canvas shows them: the frog, then objects, then tiles, later ones
    // drawn over earlier ones.
    if (point_inside(spawn_box(l.spawn), point)) {
        selection_ = {SelectionKind::spawn, -1};
        return true;
    }
    // Testing i before lowering it lets an unsigned index reach 0 and stop: three actors are
    // visited as 2, 1, 0, and an empty list not at all.
    for (std::size_t i = l.actors.size(); i-- > 0;) {
        if (point_inside(body_box(l.actors[i]), point)) {
            selection_ = {SelectionKind::actor, static_cast<int>(i)};
            return true;
        }
    }
    for (std::size_t i = l.terrain.size(); i-- > 0;) {
        if (point_inside(l.terrain[i].rect, point)) {
            selection_ = {SelectionKind::terrain, static_cast<int>(i)};
            return true;
        }
    }
    selection_ = {};
    return false;
}

// ---- editing ----

std::string LevelDocument::next_object_id() const {
    // Numbers freed by a delete are used again: with object_1 and object_3 present the result is
    // object_2.
    std::set<std::string, std::less<>> used;
    for (const ActorSpec& a : draft_.layout.actors) used.insert(a.id);
    for (int n = 1;; ++n) {
        std::string id = "object_" + std::to_string(n);
        if (!used.contains(id)) return id;
    }
}

// Takes the box's top-left corner and writes it back in the record's own terms: tiles store that
// corner, while the spawn and actors store the middle of the bottom edge. For the frog's 46 x 64
// box a corner at (77, 576) becomes the point (100, 640). With nothing selected, nothing is
// written.
void LevelDocument::place_selection(Vec2 top_left) {
    const Rect box = bounds();
    const Rect area = map_bounds();
    const double x = clamp_low(top_left.x, area.x, area.right() - box.w);
    const double y = clamp_low(top_left.y, area.y, area.bottom() - box.h);
    if (selection_.kind == SelectionKind::spawn) {
        draft_.layout.spawn = {x + box.w / 2.0, y + box.h};
    } else if (ActorSpec* a = actor_at_selection()) {
        a->x = x + box.w / 2.0;
        a->feet = y + box.h;
    } else if (Tile* t = tile_at_selection()) {
        t->rect.x = x;
        t->rect.y = y;
    }
}

void LevelDocument::move_to(Vec2 top_left) { place_selection(top_left); }

void LevelDocument::resize_to(Vec2 size) {
    Tile* t = tile_at_selection();
    if (!t) return;
    const Rect area = map_bounds();
    // The outer max wins over the map edge, because the file reader refuses tiles under 10. With
    // the edge at 1000 and the tile at x 900, a width of 250 becomes 100 and a width of 3 becomes
    // 10.
    t->rect.w = std::max(10.0, std::min(size.x, area.right() - t->rect.x));
    t->rect.h = std::max(10.0, std::min(size.y, area.bottom() - t->rect.y));
}

// Tries the name as the spawn, then as a tile tool, then as an object tool. Full lists are refused
// before anything is pushed, so a false result leaves the draft and the selection alone.
bool LevelDocument::add_item(std::string_view kind, Vec2 point) {
    return as_change([&] {
        LevelLayout& l = draft_.layout;
        if (kind == "spawn") {
            l.spawn = point;
            selection_ = {SelectionKind::spawn, -1};
            // The point is stored unclamped first so that bounds() gives the frog's box around it;
            // placing that box at its own corner then only applies the clamp.
            place_selection(bounds().position());
            return true;
        }
        for (const TileTool& tool : TILE_TOOLS) {
            if (tool.name != kind) continue;
            if (l.terrain.size() >= MAX_LEVEL_TILES) return false;
            l.terrain.push_back(
                Tile{{point.x, point.y, NEW_TILE_WIDTH, tool.height}, tool.thin, tool.hp, ""});
            selection_ = {SelectionKind::terrain, static_cast<int>(l.terrain.size() - 1)};
            place_selection(point);
            return true;
        }
        const std::optional<Kind> object = object_tool(kind);
        if (!object) return false;
        // The feet stay at the point; the body's box is then clamped like any move.
        auto stand_selection_at = [&] {
            const Rect box = bounds();
            place_selection({point.x - box.w / 2.0, point.y - box.h});
        };
        if (*object == Kind::door) {
            // Moving the door keeps its id, verbs and extra keys, and avoids a second "exit",
            // which the file reader would refuse.
            for (std::size_t i = l.actors.size(); i-- > 0;) {
                if (l.actors[i].kind != Kind::door) continue;
                selection_ = {SelectionKind::actor, static_cast<int>(i)};
                stand_selection_at();
                return true;
            }
        }
        if (l.actors.size() >= MAX_LEVEL_OBJECTS) return false;
        // Must come before the push: afterwards the resize would already add the new actor's
        // entry, and the emplace_back below would add one too many.
        keep_extras_aligned(draft_);
        const std::string id = *object == Kind::door ? std::string("exit") : next_object_id();
        l.actors.push_back(ActorSpec{id, *object, point.x, point.y, {}});
        draft_.actor_extra.emplace_back(nlohmann::json::object());
        selection_ = {SelectionKind::actor, static_cast<int>(l.actors.size() - 1)};
        stand_selection_at();
        return true;
    });
}

bool LevelDocument::delete_selected() {
    return as_change([&] {
        LevelLayout& l = draft_.layout;
        const auto i = static_cast<std::ptrdiff_t>(selection_.index);
        if (actor_at_selection()) {
            keep_extras_aligned(draft_);
            l.actors.erase(l.actors.begin() + i);
            draft_.actor_extra.erase(draft_.actor_extra.begin() + i);
        } else if (tile_at_selection()) {
            l.terrain.erase(l.terrain.begin() + i);
        } else {
            return false;
        }
        selection_ = {};
        return true;
    });
}

std::string LevelDocument::toggle_verb(Verb verb) {
    // Tested outside as_change, so this refusal leaves a change the caller has open as it is; the
    // two-verb refusal is inside and closes it.
    if (!actor_at_selection()) return std::string(MSG_SELECT_OBJECT);
    if (verb == Verb::none) return "";
    return as_change([&] {
        std::vector<Verb>& verbs = actor_at_selection()->verbs;
        const auto it = std::find(verbs.begin(), verbs.end(), verb);
        // Looking for the verb before counting lets a full pair still give one up. With hop and
        // chase set, toggling hop leaves chase, and toggling hop again puts it second.
        if (it != verbs.end()) {
            verbs.erase(it);
        } else if (verbs.size() >= 2) {
            return std::string(MSG_TWO_VERBS);
        } else {
            verbs.push_back(verb);
        }
        return std::string();
    });
}

void LevelDocument::swap_verbs() {
    if (!actor_at_selection()) return;
    as_change([&] {
        std::vector<Verb>& verbs = actor_at_selection()->verbs;
        if (verbs.size() == 2) std::swap(verbs[0], verbs[1]);
        // as_change stores the edit's result in a variable, so the edit must return a value even
        // though it is ignored here.
        return true;
    });
}

bool LevelDocument::duplicate_selected() {
    return as_change([&] {
        LevelLayout& l = draft_.layout;
        if (const Tile* source = selected_tile()) {
            if (l.terrain.size() >= MAX_LEVEL_TILES) return false;
            // Copied before the push, because growing the vector may move its elements and leave
            // source dangling. The object branch below builds its target and copy first for the
            // same reason.
            Tile copy = *source;
            copy.id.clear();
            l.terrain.push_back(std::move(copy));
            const Vec2 target = l.terrain.back().rect.position() + TILE_COPY_OFFSET;
            selection_ = {SelectionKind::terrain, static_cast<int>(l.terrain.size() - 1)};
            place_selection(target);
            return true;
        }
        const ActorSpec* source = selected_actor();
        if (!source || source->kind == Kind::door || l.actors.size() >= MAX_LEVEL_OBJECTS) return false;
        const Vec2 target = body_box(*source).position() + OBJECT_COPY_OFFSET;
        ActorSpec copy{next_object_id(), source->kind, source->x, source->feet, source->verbs};
        keep_extras_aligned(draft_);
        l.actors.push_back(std::move(copy));
        draft_.actor_extra.emplace_back(nlohmann::json::object());
        selection_ = {SelectionKind::actor, static_cast<int>(l.actors.size() - 1)};
        place_selection(target);
        return true;
    });
}

Rect LevelDocument::map_bounds() const { return draft_.layout.bounds.value_or(AREA); }

std::string LevelDocument::set_map_bounds(const Rect& area) {
    if (!valid_bounds(area)) return std::string(MSG_BAD_BOUNDS);
    // The file reader is the one judge of what lies inside a map area.
    LevelFile trial = draft_;
    trial.layout.bounds = area;
    if (!decode(encode(trial)).level) return std::string(MSG_BOUNDS_CUT);
    as_change([&] {
        draft_.layout.bounds = area;
        return true;
    });
    return "";
}

// ---- checks ----

Inspection LevelDocument::inspect_layout() const {
    Inspection out;
    const LevelLayout& l = draft_.layout;
    if (!decode(encode(draft_)).level) out.errors.emplace_back(MSG_DRAFT_INVALID);
    const auto doors = std::count_if(l.actors.begin(), l.actors.end(),
                                     [](const ActorSpec& a) { return a.kind == Kind::door; });
    // The file reader accepts a level with no door, so that case is caught only here.
    if (doors != 1) out.errors.emplace_back(MSG_NEED_DOOR);

    struct Body {
        std::string name;
        Rect box;
    };
    // The spawn is entry 0, so the loops below check it against terrain and against the actors
    // like any other body.
    std::vector<Body> bodies{{std::string(SPAWN_NAME), spawn_box(l.spawn)}};
    for (const ActorSpec& a : l.actors) bodies.push_back({a.id, body_box(a)});

    // Destroyed tiles are absent to every rule of the game; a draft holds none of them unless
    // it came from somewhere other than a file.
    auto present = [](const Tile& t) { return t.hp != 0; };
    for (const Body& body : bodies) {
        const Rect& b = body.box;
        const bool embedded = std::any_of(l.terrain.begin(), l.terrain.end(), [&](const Tile& t) {
            return present(t) && !t.thin && overlaps(t.rect, b);
        });
        if (embedded) out.errors.push_back(body.name + std::string(MSG_EMBEDDED));
        // Ground is a tile, thin or not, whose top is at most 1 px above the feet and which shares
        // some width with the body, however far below. For feet at 640 a top at 639 counts and one
        // at 638 does not.
        const bool ground = std::any_of(l.terrain.begin(), l.terrain.end(), [&](const Tile& t) {
            return present(t) && t.rect.y >= b.bottom() - 1.0 && t.rect.x < b.right() &&
                   b.x < t.rect.right();
        });
        if (!ground) out.warnings.push_back(body.name + std::string(MSG_NO_GROUND));
    }

    // A staircase of many overlapping tiles would otherwise bury every other warning.
    bool stopped = false;
    for (std::size_t i = 0; i < l.terrain.size() && !stopped; ++i) {
        for (std::size_t j = i + 1; j < l.terrain.size(); ++j) {
            if (!overlaps(l.terrain[i].rect, l.terrain[j].rect)) continue;
            out.warnings.push_back(tiles_overlap_warning(i + 1, j + 1));
            // The count includes the no-ground warnings already in the list: with 5 of those the
            // scan stops after 25 overlapping pairs. The test follows the push, so the first
            // overlap is reported even when the list was already that long. The flag ends the
            // outer loop, which break alone would not.
            if (out.warnings.size() >= TILE_WARNING_STOP) {
                stopped = true;
                break;
            }
        }
    }

    // Not subject to the stop above. Starting j after i names a pair once and never compares a
    // body with itself.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        for (std::size_t j = i + 1; j < bodies.size(); ++j) {
            if (!overlaps(bodies[i].box, bodies[j].box)) continue;
            out.warnings.push_back(bodies[i].name + " 与 " + bodies[j].name +
                                   std::string(MSG_BODIES_OVERLAP));
        }
    }
    return out;
}

std::string LevelDocument::play_error() const {
    const Inspection inspection = inspect_layout();
    return inspection.errors.empty() ? std::string() : inspection.errors.front();
}

}  // namespace yw::files
