// 萤苇: read the command line, open the window (or the null platform when there is no display,
// which only an automated run can use), and run the game node frame by frame.

#include <iostream>

#include "app/frame_loop.h"
#include "platform/platform.h"
#include "screens/register.h"
#include "shell/command_line.h"
#include "shell/content_replay.h"
#include "shell/game.h"
#include "shell/night_presenter.h"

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

    yw::GameOptions game_options;
    for (int i = 1; i < argc; ++i) game_options.args.emplace_back(argv[i]);
    game_options.catalog = yw::builtin_catalog();
    game_options.make_replay = yw::make_official_replay;
    game_options.presenter = std::make_unique<yw::NightPresenter>(*platform);
    yw::Game game(*platform, std::move(game_options));
    yw::screens::register_all(game);
    game.enter();

    GameClient client(game);
    return yw::run_frames(*platform, client, line, std::cout);
}
