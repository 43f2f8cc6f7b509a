// The game itself given a level file the reader refuses: it says why on standard error and ends
// with 2 before it opens any window. Run without a display, where a game that went on would end
// with 1 and its own message instead.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "files/level_file.h"
#include "files/level_storage.h"
#include "files/user_files.h"
#include "scratch_folder.h"

extern char** environ;

namespace yw {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exit_code = -1;
    std::string err;
};

// The game with `args`, no shell between, and no display in its environment.
GameRun run_game(std::vector<std::string> args, const fs::path& dir) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0) {
            env.emplace_back(*e);
        }
    }
    // Whatever it would write goes to a scratch data folder, never the player's.
    env.push_back("XDG_DATA_HOME=" + (dir / "data").string());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string program = YW_GAME_BINARY;
    std::vector<char*> argv{program.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const fs::path err_path = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    GameRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.err = files::read_file(err_path).value_or("");
    return run;
}

using LevelFileArgument = test::ScratchFolder;

TEST_F(LevelFileArgument, ARefusedFileEndsWithTwoAndTheReadersMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // the path is last
        std::string_view message;
    };
    const std::string bad = put("bad level.json", R"({"schema": 3})").string();
    const std::string big =
        put("big.json", std::string(files::MAX_LEVEL_FILE_BYTES + 1, ' ')).string();
    const Case cases[] = {
        {"not a level", {"--qa", bad}, files::MSG_BAD_FILE},
        {"too large", {"--play-file", big}, files::MSG_TOO_LARGE},
        {"missing", {(dir / "none.json").string()}, files::MSG_CANNOT_OPEN},
        {"a folder", {"--play-file", dir.string()}, files::MSG_CANNOT_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun run = run_game(c.args, dir);
        EXPECT_EQ(run.exit_code, EXIT_REFUSED_FILE);
        EXPECT_EQ(run.err, c.args.back() + ": " + std::string(c.message) + "\n");
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was written for the player";
}

TEST_F(LevelFileArgument, AnAcceptedFileIsReadBeforeTheWindow) {
    LevelLayout l;
    l.id = "mine";
    l.title = "我的关卡";
    l.hints = {"走。"};
    l.spawn = {100, 640};
    l.terrain.push_back({{40, 640, 1200, 40}, false, -1, ""});
    const fs::path path = put("mine.json", files::encode(l));
    CommandLine line;
    line.play_file = path.string();
    std::ostringstream err;
    const PlayFile read = read_play_file(line, err);
    EXPECT_FALSE(read.refused);
    ASSERT_TRUE(read.level);
    EXPECT_EQ(read.level->id, "mine");
    EXPECT_EQ(err.str(), "");
    const PlayFile none = read_play_file(CommandLine{}, err);
    EXPECT_FALSE(none.level || none.refused);
}

}  // namespace
}  // namespace yw
