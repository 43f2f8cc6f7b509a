// One fuzz input, fed to every reader of outside text: the level file reader, the campaign
// progress and records readers and the loose layout reader of the tools. None may crash or
// hang, and the level file reader may accept nothing that breaks the file's rules: whatever it
// accepts is checked here against the rules written out again, independently, and must survive
// being written and read back unchanged. A broken promise aborts, which both libFuzzer and the
// replay driver report as a crash.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "core/rect_rules.h"
#include "files/layout_json.h"
#include "files/level_file.h"
#include "files/personal_records.h"
#include "files/progress.h"

namespace {

using namespace yw;
using namespace yw::files;

[[noreturn]] void broken(const char* promise) {
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

void expect(bool holds, const char* promise) {
    if (!holds) broken(promise);
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void check_rules(const LevelFile& level) {
    const LevelLayout& l = level.layout;
    expect(l.bounds.has_value(), "an accepted layout has its map area");
    const Rect area = *l.bounds;
    expect(finite(area) && area.w >= 400 && area.w <= 6000 && area.h >= 300 && area.h <= 4000 &&
               std::abs(area.x) <= 10000 && std::abs(area.y) <= 10000,
           "the map area keeps its limits");
    expect(!l.id.empty() && !l.title.empty(), "id and title are not empty");
    for (const std::string* t : {&l.id, &l.title, &l.subtitle, &l.note}) {
        expect(characters(*t) <= 300, "texts hold at most 300 characters");
    }
    expect(!l.hints.empty() && l.hints.size() <= 20, "1 to 20 hints");
    for (const std::string& h : l.hints) expect(characters(h) <= 300, "hints are short");
    expect(std::isfinite(l.spawn.x) && std::isfinite(l.spawn.y), "the spawn is finite");
    expect(encloses(area, Rect(l.spawn.x - 23, l.spawn.y - 64, 46, 64)), "the frog is on the map");
    expect(l.terrain.size() <= 128 && l.actors.size() <= 64, "the lists keep their limits");
    for (const Tile& t : l.terrain) {
        expect(finite(t.rect) && t.rect.w >= 10 && t.rect.h >= 10, "tiles are at least 10 px");
        expect(encloses(area, t.rect), "tiles lie on the map");
        expect(t.hp == -1 || (t.hp >= 1 && t.hp <= 3), "tiles have hp -1, 1, 2 or 3");
    }
    std::set<std::string> ids;
    for (const ActorSpec& a : l.actors) {
        expect(!a.id.empty() && a.id != "player", "object ids are real");
        expect(ids.insert(a.id).second, "object ids are unique");
        expect(a.kind == Kind::mob || a.kind == Kind::box || a.kind == Kind::snail ||
                   a.kind == Kind::door,
               "objects are of the four kinds");
        expect((a.id == "exit") == (a.kind == Kind::door), "exactly the door is called exit");
        expect(a.verbs.size() <= 2, "at most two verbs");
        expect(a.verbs.size() < 2 || a.verbs[0] != a.verbs[1], "verbs are distinct");
        for (Verb v : a.verbs) expect(v != Verb::none, "verbs are real");
        expect(std::isfinite(a.x) && std::isfinite(a.feet), "objects stand on finite points");
        const Rect body = body_box(a);
        expect(body.x >= area.x && body.right() <= area.right() && a.feet <= area.bottom() &&
                   a.feet >= area.y,
               "objects stand on the map");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const LevelFileRead read = decode(text);
    expect(read.error.empty() == read.level.has_value(), "an error exactly when no level");
    if (read.level) {
        check_rules(*read.level);
        const std::string written = encode(*read.level);
        const LevelFileRead again = decode(written);
        expect(again.level.has_value(), "what was read can be written and read back");
        expect(again.level->layout == read.level->layout, "reading back gives the same layout");
        expect(encode(*again.level) == written, "the same level always gives the same text");
    } else {
        expect(read.error == MSG_BAD_FILE, "a refused file has the one message");
    }

    // The progress file, as the game reads it (strictly, else what can be recovered) and then
    // marks a level cleared.
    const std::optional<nlohmann::json> strict = parse_progress(text);
    expect(!strict || strict->is_object(), "strictly read progress is an object");
    nlohmann::json progress = strict ? *strict : recover_progress(text);
    expect(progress.is_object(), "progress is always an object");
    (void)counts_as_cleared(progress, "learn_walk");
    (void)marked_true(progress, "learn_walk");
    progress["learn_walk"] = true;
    (void)progress.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    // The records file, read the same way, then a win entered into it.
    const std::optional<nlohmann::json> strict_records = parse_records(text);
    nlohmann::json records = strict_records ? *strict_records : recover_records(text);
    expect(records.is_object(), "records are always an object");
    for (const auto& [id, entry] : records.items()) {
        const LevelRecord r = level_record(records, id);
        expect(!r.transfers || *r.transfers >= 0, "a record count is never negative");
        expect(!r.seconds || (std::isfinite(*r.seconds) && *r.seconds >= 0.0),
               "a record time is a finite time");
        if (r.seconds) (void)clock_text(*r.seconds);
    }
    const RecordChange change = enter_win(records, "learn_walk", 3, 12.5, 2);
    expect(change.after.transfers && *change.after.transfers <= 3, "a win leaves a count");
    (void)records.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    // The tools' loose layout reader, on any JSON value.
    if (const std::optional<nlohmann::json> value = parse_level_json(text)) {
        const LayoutRead layout = layout_from_json(*value);
        if (layout.error.empty()) (void)layout_to_json(layout.layout).dump();
    }
    return 0;
}
