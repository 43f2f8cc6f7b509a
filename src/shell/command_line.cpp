/*
 * Turns the argument list into a CommandLine in one pass, then picks the opening screen and level
 * from it. Numbers and insets go through two small text readers: the number reader always yields
 * an int, while the inset reader returns nothing for bad text, which the parser turns into an
 * error message.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <climits>

namespace yw {

// Characters other than digits, '.' and a leading '-' are skipped, so "a1b2" gives 12 and "-12.9"
// gives -12.
int read_whole_number(std::string_view text) {
    long long value = 0;
    bool negative = false;
    bool any_digit = false;
    for (char c : text) {
        if (c == '.') break;
        if (c >= '0' && c <= '9') {
            any_digit = true;
            // Stopping at INT_MAX + 1 keeps a long run of digits from overflowing. The extra one
            // lets "-2147483648" reach INT_MIN, while the same digits without a sign are clamped
            // to INT_MAX below.
            value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
        } else if (c == '-' && !any_digit) {
            negative = true;
        }
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::optional<SafeInsets> read_safe_insets(std::string_view text) {
    std::vector<double> values;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        // After a trailing comma, at equals the text's size, which substr() allows. The empty part
        // it returns is then refused, so "60,0,0,24," is not read as four numbers.
        const std::string_view part = text.substr(at, end - at);
        // Six digits is more than any display has pixels.
        if (part.empty() || part.size() > 6) return std::nullopt;
        double v = 0.0;
        for (char c : part) {
            if (c < '0' || c > '9') return std::nullopt;
            v = v * 10.0 + (c - '0');
        }
        values.push_back(v);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    if (values.size() != 4) return std::nullopt;
    return SafeInsets{values[0], values[1], values[2], values[3]};
}

CommandLine parse_command_line(std::span<const std::string_view> args) {
    CommandLine line;
    // The argument after an option that takes a value is that value, never a level file.
    bool taken = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        bool has_next = i + 1 < args.size();
        // Keeps what the previous argument decided before taken is overwritten for the next one.
        // In "--level 3 pond.json" the 3 is a value, so only pond.json becomes the play file.
        const bool value = taken;
        taken = has_next && (a == "--level" || a == "--capture" || a == "--safe-area" ||
                             a == "--monkey" || a == "--seed" || a == "--play-file");
        if (!value && !a.empty() && a.front() != '-') line.play_file = std::string(a);
        else if (a == "--qa") line.qa = true;
        else if (a == "--render-all") line.render_all = true;
        else if (a == "--edit") line.edit = true;
        else if (a == "--mobile-preview") line.mobile_preview = true;
        else if (a == "--intro-preview") line.intro_preview = true;
        else if (a == "--level" && has_next) line.level = read_whole_number(args[i + 1]);
        else if (a == "--capture" && has_next) line.capture_path = std::string(args[i + 1]);
        else if (a == "--safe-area") {
            // A missing value and an unreadable one both leave this empty and end in the same
            // error.
            std::optional<SafeInsets> insets;
            if (has_next) insets = read_safe_insets(args[i + 1]);
            if (insets) {
                line.safe_area = insets;
            } else {
                line.error = "--safe-area wants four whole numbers of pixels, left,top,right,bottom "
                             "(for example 60,0,0,24)";
            }
        }
        else if (a == "--monkey" && has_next) line.monkey_frames = std::max(read_whole_number(args[i + 1]), 0);
        else if (a == "--seed" && has_next) line.seed = read_whole_number(args[i + 1]);
        else if (a == "--play-file" && has_next) line.play_file = std::string(args[i + 1]);
    }
    return line;
}

CommandLine parse_command_line(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // The views point into argv, but the parser copies paths into strings, so the returned
    // CommandLine does not depend on this vector.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parse_command_line(args);
}

FirstScreen first_screen(const CommandLine& line) {
    if (line.edit) return FirstScreen::Workshop;
    if (!line.play_file.empty()) return FirstScreen::LevelFile;
    if (line.level >= 0 || line.render_all) return FirstScreen::Level;
    return FirstScreen::Menu;
}

// With "--render-all" alone the level is still -1, so the run starts at level 0.
int first_level(const CommandLine& line) { return std::max(line.level, 0); }

}  // namespace yw
