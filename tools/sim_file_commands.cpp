// yingwei-sim's command for level files on disk, so that a file can be checked headless the way
// the game opens one from its command line:
//
//   {"cmd":"load_file","path":s} -> {"ok":true,"id":s,"title":s}, the session's world now
//                                   playing the level; or {"error":s} with the reader's message
//                                   ("读取失败：无法打开文件", "文件过大，关卡上限为 1 MB" or the
//                                   format message), the world left as it was.
//
// The path is opened exactly as given.

#include "files/level_storage.h"
#include "sim_driver.h"

namespace yw::sim {
namespace {

using nlohmann::json;

json load_file(SimSession& s, const json& request) {
    Args args(request);
    const std::string path = args.text("path");
    if (!args.ok()) return args.error_reply();
    files::LevelFileRead read = files::read_level_file(path);
    if (!read.level) return reply_error(read.error);
    s.world.load_layout(read.level->layout);
    // A level from a file is no catalogue level, as in the game's test runs.
    s.world.level_index = -1;
    return json{{"ok", true}, {"id", s.world.level.id}, {"title", s.world.level.title}};
}

const bool installed = add_installer(
    [](CommandTable& table, SimSession&) { table.register_command("load_file", load_file); });

}  // namespace
}  // namespace yw::sim
