// yingwei-sim commands of the level file and the level document, so that the workshop's model
// can be driven headless. One document lives for the whole run of the driver.
//
//   {"cmd":"decode_level","text":s}      -> {"error":s, "layout":{...}|null}
//   {"cmd":"encode_level","layout":{...}} -> {"text":s}
//   {"cmd":"document","op":name, ...}     -> {"result":..., "message":s, "draft":{...},
//                                             "selection":{"kind":s,"index":n}, "dirty":b,
//                                             "errors":[...], "warnings":[...]}
//   {"cmd":"help"}                        -> {"commands":[...], "usage":{cmd: text}}
//
// A layout is a level file object without "schema": "bounds" always present, vectors [x, y],
// rectangles [x, y, w, h], tiles {"rect","thin","hp","id"}, actors {"id","kind","x","feet",
// "verbs"}, and any other keys the file carried. "draft" is the document's working copy in that
// shape; "selection" kind is "", "spawn", "actor" or "terrain" (index -1 unless actor/terrain).
// Every document reply carries "draft", "selection" and "dirty"; "result", "message", "errors"
// and "warnings" only where the op gives them (see USAGE below).

#include <map>
#include <memory>
#include <string>

#include "files/layout_json.h"
#include "files/level_document.h"
#include "files/level_file.h"
#include "sim_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;
using files::LevelDocument;
using files::LevelFile;

const std::map<std::string, std::string> USAGE = {
    {"decode_level",
     "{\"text\": level file text} -> {\"error\": \"\" or the format message, \"layout\": layout "
     "or null}"},
    {"encode_level", "{\"layout\": layout} -> {\"text\": the level file text (schema 2)}"},
    {"document",
     "{\"op\": name, ...} -> {\"draft\", \"selection\": {\"kind\", \"index\"}, \"dirty\"} plus, "
     "by op: open_layout \"layout\"; new_layout; dirty -> result bool; begin_change; "
     "commit_change; undo, redo -> result bool; selected -> result tile/actor object or null; "
     "bounds -> result [x,y,w,h] of the selection; select_at \"point\" -> result bool; add_item "
     "\"kind\" \"point\" -> result bool; move_to \"top_left\"; resize_to \"size\"; "
     "delete_selected -> result bool; toggle_verb \"verb\" -> message; swap_verbs; "
     "duplicate_selected -> result bool; map_bounds -> result [x,y,w,h]; valid_bounds \"area\" "
     "-> result bool; set_map_bounds \"area\" -> message; inspect_layout -> errors, warnings; "
     "play_error -> message; encode -> result text; decode \"text\" -> result {error, layout}; "
     "save \"path\", load \"path\" -> result bool, message. Points and sizes [x, y], areas "
     "[x, y, w, h]."},
    {"help", "{} -> {\"commands\": every command name, \"usage\": these texts}"},
};

// ---- layouts as JSON ----

json layout_json(const LevelFile& level) {
    json out = json::parse(files::encode(level));
    out.erase("schema");
    return out;
}

// A layout given by a caller: the shape is checked (not the file's limits, so that any layout a
// world can load can be opened and inspected), and keys the game does not read are kept.
std::optional<LevelFile> level_from_json(const json& value, std::string& error) {
    const files::LayoutRead read = files::layout_from_json(value);
    if (!read.error.empty()) {
        error = "\"layout\": " + read.error;
        return std::nullopt;
    }
    // The level file's list limits, as for load_layout: no real level needs more.
    if (read.layout.terrain.size() > files::MAX_LEVEL_TILES ||
        read.layout.actors.size() > files::MAX_LEVEL_OBJECTS) {
        error = "\"layout\": at most " + std::to_string(files::MAX_LEVEL_TILES) + " tiles and " +
                std::to_string(files::MAX_LEVEL_OBJECTS) + " objects";
        return std::nullopt;
    }
    LevelFile level(read.layout);
    static const char* const KNOWN[] = {"schema", "id",     "title",   "subtitle", "note",
                                        "hints",  "spawn",  "bounds",  "terrain",  "actors"};
    for (const auto& [key, v] : value.items()) {
        if (std::find(std::begin(KNOWN), std::end(KNOWN), key) == std::end(KNOWN)) {
            level.extra[key] = v;
        }
    }
    if (const auto actors = value.find("actors"); actors != value.end()) {
        for (const json& a : *actors) {
            json extra = json::object();
            for (const auto& [key, v] : a.items()) {
                if (key != "id" && key != "kind" && key != "x" && key != "feet" && key != "verbs") {
                    extra[key] = v;
                }
            }
            level.actor_extra.push_back(std::move(extra));
        }
    }
    return level;
}

json decode_reply(std::string_view text) {
    const files::LevelFileRead read = files::decode(text);
    return json{{"error", read.error}, {"layout", read.level ? layout_json(*read.level) : json()}};
}

json decode_level(SimSession&, const json& request) {
    Args args(request);
    const std::string text = args.text("text");
    if (!args.ok()) return args.error_reply();
    return decode_reply(text);
}

json encode_level(SimSession&, const json& request) {
    Args args(request);
    const json* layout = args.value("layout");
    if (!layout) return reply_error("\"layout\" is missing");
    std::string error;
    const std::optional<LevelFile> level = level_from_json(*layout, error);
    if (!level) return reply_error(error);
    return json{{"text", files::encode(*level)}};
}

// ---- the document ----

json rect_json(const Rect& r) { return files::rect_to_json(r); }

json selected_json(const LevelDocument& doc) {
    if (const ActorSpec* a = doc.selected_actor()) return files::actor_spec_to_json(*a);
    if (const Tile* t = doc.selected_tile()) return files::tile_to_json(*t);
    return nullptr;
}

// One op: reads its arguments from args, edits doc, writes what it gives into reply.
using Op = void (*)(LevelDocument& doc, Args& args, json& reply);

const std::map<std::string, Op, std::less<>> OPS = {
    {"open_layout",
     [](LevelDocument& doc, Args& args, json&) {
         const json* layout = args.value("layout");
         if (!layout) return args.fail("\"layout\" is missing");
         std::string error;
         const std::optional<LevelFile> level = level_from_json(*layout, error);
         if (!level) return args.fail(error);
         doc.open_layout(*level);
     }},
    {"new_layout", [](LevelDocument& doc, Args&, json&) { doc.new_layout(); }},
    {"dirty", [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.dirty(); }},
    {"begin_change", [](LevelDocument& doc, Args&, json&) { doc.begin_change(); }},
    {"commit_change", [](LevelDocument& doc, Args&, json&) { doc.commit_change(); }},
    {"undo", [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.undo(); }},
    {"redo", [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.redo(); }},
    {"selected", [](LevelDocument& doc, Args&, json& r) { r["result"] = selected_json(doc); }},
    {"bounds", [](LevelDocument& doc, Args&, json& r) { r["result"] = rect_json(doc.bounds()); }},
    {"select_at",
     [](LevelDocument& doc, Args& args, json& r) {
         const Vec2 point = args.vec("point");
         if (args.ok()) r["result"] = doc.select_at(point);
     }},
    {"add_item",
     [](LevelDocument& doc, Args& args, json& r) {
         const std::string kind = args.text("kind");
         const Vec2 point = args.vec("point");
         if (args.ok()) r["result"] = doc.add_item(kind, point);
     }},
    {"move_to",
     [](LevelDocument& doc, Args& args, json&) {
         const Vec2 top_left = args.vec("top_left");
         if (args.ok()) doc.move_to(top_left);
     }},
    {"resize_to",
     [](LevelDocument& doc, Args& args, json&) {
         const Vec2 size = args.vec("size");
         if (args.ok()) doc.resize_to(size);
     }},
    {"delete_selected",
     [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.delete_selected(); }},
    {"toggle_verb",
     [](LevelDocument& doc, Args& args, json& r) {
         const Verb verb = args.verb("verb");
         if (args.ok()) r["message"] = doc.toggle_verb(verb);
     }},
    {"swap_verbs", [](LevelDocument& doc, Args&, json&) { doc.swap_verbs(); }},
    {"duplicate_selected",
     [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.duplicate_selected(); }},
    {"map_bounds",
     [](LevelDocument& doc, Args&, json& r) { r["result"] = rect_json(doc.map_bounds()); }},
    {"valid_bounds",
     [](LevelDocument&, Args& args, json& r) {
         const Rect area = args.rect("area");
         if (args.ok()) r["result"] = LevelDocument::valid_bounds(area);
     }},
    {"set_map_bounds",
     [](LevelDocument& doc, Args& args, json& r) {
         const Rect area = args.rect("area");
         if (args.ok()) r["message"] = doc.set_map_bounds(area);
     }},
    {"inspect_layout",
     [](LevelDocument& doc, Args&, json& r) {
         const files::Inspection inspection = doc.inspect_layout();
         r["errors"] = inspection.errors;
         r["warnings"] = inspection.warnings;
     }},
    {"play_error", [](LevelDocument& doc, Args&, json& r) { r["message"] = doc.play_error(); }},
    {"encode", [](LevelDocument& doc, Args&, json& r) { r["result"] = doc.text(); }},
    {"decode",
     [](LevelDocument&, Args& args, json& r) {
         const std::string text = args.text("text");
         if (args.ok()) r["result"] = decode_reply(text);
     }},
    {"save",
     [](LevelDocument& doc, Args& args, json& r) {
         const std::string path = args.text("path");
         if (!args.ok()) return;
         const files::FileStatus status = doc.save(path);
         r["result"] = status.ok;
         r["message"] = status.message;
     }},
    {"load",
     [](LevelDocument& doc, Args& args, json& r) {
         const std::string path = args.text("path");
         if (!args.ok()) return;
         const files::FileStatus status = doc.load(path);
         r["result"] = status.ok;
         r["message"] = status.message;
     }},
};

Handler document_command(std::shared_ptr<LevelDocument> doc) {
    return [doc](SimSession&, const json& request) {
        Args args(request);
        const std::string name = args.text("op");
        if (!args.ok()) return args.error_reply();
        const auto op = OPS.find(name);
        if (op == OPS.end()) return reply_error("unknown document op: " + name);
        json reply = json::object();
        op->second(*doc, args, reply);
        if (!args.ok()) return args.error_reply();
        reply["draft"] = layout_json(doc->draft());
        reply["selection"] = {{"kind", std::string(files::selection_kind_name(doc->selection().kind))},
                              {"index", doc->selection().index}};
        reply["dirty"] = doc->dirty();
        return reply;
    };
}

const bool installed = add_installer([](CommandTable& table, SimSession&) {
    table.register_command("decode_level", decode_level);
    table.register_command("encode_level", encode_level);
    // Until an op opens one, the document holds the blank level, so every op has a draft.
    auto doc = std::make_shared<LevelDocument>();
    doc->new_layout();
    table.register_command("document", document_command(doc));
    if (!table.has("help")) {
        const CommandTable* commands = &table;
        table.register_command("help", [commands](SimSession&, const json&) {
            return json{{"commands", commands->names()}, {"usage", USAGE}};
        });
    }
});

}  // namespace
}  // namespace yw::sim
