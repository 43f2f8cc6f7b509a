// 萤苇: read the command line, open the window (or the null platform when there is no display,
// which only an automated run can use), and run the frames.

#include <iostream>

#include "app/frame_loop.h"
#include "app/title_card.h"
#include "platform/platform.h"
#include "shell/command_line.h"

int main(int argc, char** argv) {
    const yw::CommandLine line = yw::parse_command_line(argc, argv);
    yw::PlatformOptions options;
    options.mobile_preview = line.mobile_preview;
    // An automated run is never heard; it also keeps sound drivers out of its output.
    options.audio = !line.qa;
    std::unique_ptr<yw::Platform> platform = yw::open_platform(options);
    if (!platform->has_window() && !line.qa) {
        std::cerr << "萤苇 needs a display to open its window.\n";
        return 1;
    }
    const int first = yw::first_screen(line) == yw::FirstScreen::Level ? yw::first_level(line) : 0;
    yw::TitleCard card(*platform, first);
    return yw::run_frames(*platform, card, line, std::cout);
}
