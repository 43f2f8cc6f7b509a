/*
 * Steps the client and the platform through frames, while AutoCapture, told of each update,
 * decides when a picture is due and whether the run then moves to another level or ends.
 */
#include "app/frame_loop.h"

#include <filesystem>
#include <ostream>
#include <system_error>

#include "shell/auto_capture.h"

namespace yw {

int run_frames(Platform& platform, FrameClient& client, const CommandLine& line, std::ostream& out) {
    AutoCapture capture(line, client.level_count());
    if (capture.render_all()) {
        // The pictures go to artifacts/ under the folder the run was started from.
        std::error_code ec;
        std::filesystem::create_directories("artifacts", ec);
    }
    double last = platform.now();
    while (!platform.exit_requested()) {
        InputEvent event;
        while (platform.poll_event(event)) client.input(event);
        // An exit asked for by one of these events ends the run before another update or draw.
        if (platform.exit_requested()) break;

        double now = platform.now();
        // If the clock steps back, say from 10.0 to 9.5, delta is 0 rather than -0.5, and the next
        // frame counts from 9.5.
        double delta = std::max(0.0, now - last);
        last = now;
        client.update(delta);
        capture.count_frame();

        platform.begin_frame();
        client.draw(platform.canvas());
        platform.present();

        if (capture.pending()) {
            int level = client.level_index();
            std::string why = platform.capture_png(capture.path(level));
            AutoCapture::Outcome outcome = capture.finish(level, why.empty());
            out << outcome.line << '\n' << std::flush;
            if (outcome.next_level) {
                client.start_level(*outcome.next_level);
            } else if (outcome.exit_code) {
                // This only asks; the loop condition ends the run, and the code is returned
                // through exit_code().
                platform.request_exit(*outcome.exit_code);
            }
        }
    }
    return platform.exit_code();
}

}  // namespace yw
