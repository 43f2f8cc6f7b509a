// The built yingwei-sim program, fed lines on its standard input.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Starts the simulator as a child process with standard input and output redirected to temporary
// files, then checks its exit code and reply lines. run_sim makes the whole round trip and returns
// a SimRun; the tests build newline-terminated JSON commands, pass them in as one string and parse
// what comes back. LAYOUT goes first in the non-empty inputs, because the step, take, give and
// state commands need a world to act on. The environ declared here is handed to posix_spawn, so
// the child sees the same environment as the test.
extern char** environ;

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// exit_code stays -1 when the program could not be started or was ended by a signal; a normal exit
// gives 0 to 255, so the two cannot be confused.
struct SimRun {
    int exit_code = -1;
    std::vector<std::string> lines;
};

// Runs the program with `input` as its standard input; no shell is involved.
SimRun run_sim(const std::string& input) {
    // The process id keeps test processes running side by side apart, and the counter keeps
    // successive calls within one process apart.
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path();
    const std::string stem = "yw_sim_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const fs::path in_path = dir / (stem + ".in");
    const fs::path out_path = dir / (stem + ".out");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(in_path, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files rather than pipes mean that neither process can block on a full pipe, however long the
    // input or output is.
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::string program = YW_SIM_BINARY;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    SimRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream out(out_path, std::ios::binary);
    // getline drops the newline and still yields a last line that lacks one. If the output file
    // was never created, the loop simply does not run.
    for (std::string line; std::getline(out, line);) run.lines.push_back(line);
    fs::remove(in_path);
    fs::remove(out_path);
    return run;
}

const std::string LAYOUT = R"({"cmd":"load_layout","layout":{"spawn":[140,640],)"
                           R"("terrain":[{"rect":[40,640,1200,40],"thin":false,"hp":-1,"id":""},)"
                           R"({"rect":[700,560,40,80],"thin":false,"hp":3,"id":"gate"}],)"
                           R"("actors":[{"id":"box","kind":"box","x":400,"feet":640,"verbs":["hop","chase"]},)"
                           R"({"id":"snail","kind":"snail","x":900,"feet":640,"verbs":["chase","bite"]},)"
                           R"({"id":"exit","kind":"door","x":1150,"feet":640,"verbs":[]}]}})";

TEST(SimProcess, OneReplyPerLineInOrderAndMalformedLinesDoNotStopIt) {
    const std::vector<std::string> lines = {
        LAYOUT,
        "this is not json",
        R"({"cmd":"step","direction":1,"count":30})",
        R"({"cmd":"warp"})",
        "",
        "{\"cmd\":\"take\",\"id\":\"\xc3\x28\"}",  // broken UTF-8
        R"({"cmd":"take","id":"box"})",
        "[\"cmd\",\"state\"]",
        R"({"cmd":"state","fields":["held","transfers"]})",
        R"({"cmd":"line_rect_fraction","a":[20,0],"b":[20,30],"r":[10,10,10,10]})",
        "{\"cmd\":\"state\",\"fields\":[\"state\"]}\r",
        R"({"cmd":"step","count":1e300})",
        std::string(100000, '['),  // deeply nested and unfinished
    };
    std::string input;
    // The empty entry becomes a blank line here, and the count below expects a reply to that as
    // well.
    for (const std::string& l : lines) input += l + "\n";
    const SimRun run = run_sim(input);
    EXPECT_EQ(run.exit_code, 0);
    // This has to be an ASSERT: the checks further down index replies by the position of the
    // command.
    ASSERT_EQ(run.lines.size(), lines.size());
    std::vector<json> replies;
    for (const std::string& l : run.lines) {
        // With exceptions turned off, a bad reply comes back as a discarded value, so the failure
        // can name the offending line.
        replies.push_back(json::parse(l, nullptr, false));
        ASSERT_FALSE(replies.back().is_discarded()) << l;
    }
    EXPECT_EQ(replies[0], json({{"ok", true}}));
    EXPECT_TRUE(replies[1].contains("error"));
    EXPECT_EQ(replies[2], json({{"ok", true}}));
    EXPECT_EQ(replies[3], json({{"error", "unknown command: warp"}}));
    EXPECT_TRUE(replies[4].contains("error"));
    EXPECT_TRUE(replies[5].contains("error"));
    EXPECT_EQ(replies[6], json({{"message", ""}}));
    EXPECT_TRUE(replies[7].contains("error"));
    // The box lists hop before chase and the take picks up hop. The broken take two lines earlier
    // adds nothing to the count of 1.
    EXPECT_EQ(replies[8], json::parse(R"({"held":"hop","transfers":1})"));
    // The segment goes from y 0 to y 30 at x 20 and meets the rectangle's top at y 10, so the
    // fraction is 10/30. It runs along the right edge (10 + 10 = 20), which still counts as a hit.
    EXPECT_NEAR(replies[9]["fraction"].get<double>(), 1.0 / 3.0, 1e-12);
    // This command ended in a carriage return, so input with Windows line endings is accepted.
    EXPECT_EQ(replies[10], json({{"state", "playing"}}));
    EXPECT_TRUE(replies[11].contains("error"));
    EXPECT_TRUE(replies[12].contains("error"));
}

TEST(SimProcess, EmptyInputGivesNoOutput) {
    const SimRun run = run_sim("");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_TRUE(run.lines.empty());
}

TEST(SimProcess, TheSameLinesGiveTheSameWorld) {
    std::string input = LAYOUT + "\n";
    for (int i = 0; i < 40; ++i) {
        // Cycles through -1, 0 and 1: left, still, right.
        const int direction = (i % 3) - 1;
        input += R"({"cmd":"step","direction":)" + std::to_string(direction) +
                 R"(,"jump":)" + (i % 4 == 0 ? "true" : "false") + R"(,"count":97})" + "\n";
        // Takes fall at i = 5, 15, 25, 35 and gives at 8, 18, 28, 38, so each take is followed by
        // a give three steps lines later.
        if (i % 10 == 5) input += R"({"cmd":"take","id":"box"})" "\n";
        if (i % 10 == 8) input += R"({"cmd":"give","id":"snail"})" "\n";
    }
    input += R"({"cmd":"state"})" "\n";
    const SimRun a = run_sim(input);
    const SimRun b = run_sim(input);
    ASSERT_FALSE(a.lines.empty());
    // The replies are compared as text, so a difference in a single printed digit fails the test.
    EXPECT_EQ(a.lines, b.lines);
    const json state = json::parse(a.lines.back());
    EXPECT_GT(state["time"].get<double>(), 5.0);  // it ran a while before the level ended
}

}  // namespace
