// 萤苇: read the command line and the level file it names, open the window (or the null
// platform when there is no display, which only an automated run can use), and run the game
// node frame by frame.

#include <iostream>

#include "app/frame_loop.h"
#include "app/game_setup.h"
#include "app/monkey.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/game.h"

namespace {

class GameClient : public yw::FrameClient {
public:
    explicit GameClient(yw::Game& game) : game_(game) {}
    void input(const yw::InputEvent& event) override { game_.input(event); }
    void update(double delta) override { game_.update(delta); }
    void draw(yw::Canvas& canvas) override { game_.draw(canvas); }
    int level_index() const override { return game_.world->level_index; }
    int level_count() const override { return static_cast<int>(game_.catalog.levels.size()); }
    void start_level(int index) override { game_.start_level(index); }

private:
    yw::Game& game_;
};

}  // namespace

int main(int argc, char** argv) {
    const yw::CommandLine line = yw::parse_command_line(argc, argv);
    if (!line.error.empty()) {
        std::cerr << line.error << '\n';
        return 2;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    // A level file the reader refuses ends the run before any window opens.
    yw::PlayFile play = yw::read_play_file(line, std::cerr);
    if (play.refused) return yw::EXIT_REFUSED_FILE;
    if (line.monkey_frames > 0) {
        // Random input must never reach the player's own files.
        if (!line.qa) {
            std::cerr << "--monkey runs only with --qa.\n";
            return 2;
        }
        return yw::run_game_monkey(line, args, std::cerr);
    }

    yw::PlatformOptions options;
    options.mobile_preview = line.mobile_preview;
    options.safe_insets = line.safe_area;
    // An automated run is never heard; it also keeps sound drivers out of its output.
    options.audio = !line.qa;
    std::unique_ptr<yw::Platform> platform = yw::open_platform(options);
    if (!platform->has_window() && !line.qa) {
        std::cerr << "萤苇 needs a display to open its window.\n";
        return 1;
    }

    std::unique_ptr<yw::Game> game =
        yw::make_game(*platform, std::move(args), std::move(play.level));
    GameClient client(*game);
    return yw::run_frames(*platform, client, line, std::cout);
}
