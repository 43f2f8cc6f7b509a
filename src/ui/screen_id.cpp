/*
 * Converts screen ids to their names and back. parse_screen() runs screen_name() over ALL_SCREENS
 * instead of keeping a second table, so a new screen needs both a case here and an entry in that
 * array.
 */
#include "ui/screen_id.h"

#include <ostream>

namespace yw {

std::string_view screen_name(ScreenId id) {
    switch (id) {
        case ScreenId::menu: return "menu";
        case ScreenId::intro: return "intro";
        case ScreenId::levels: return "levels";
        case ScreenId::play: return "play";
        case ScreenId::pause: return "pause";
        case ScreenId::won: return "won";
        case ScreenId::dead: return "dead";
        case ScreenId::demo: return "demo";
        case ScreenId::tutorial: return "tutorial";
        case ScreenId::chapter: return "chapter";
        case ScreenId::stories: return "stories";
        case ScreenId::settings: return "settings";
        case ScreenId::editor: return "editor";
        case ScreenId::pond_moment: return "pond_moment";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a forgotten case.
    return "";
}

std::optional<ScreenId> parse_screen(std::string_view name) {
    for (ScreenId id : ALL_SCREENS) {
        if (screen_name(id) == name) return id;
    }
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, ScreenId id) { return out << screen_name(id); }

}  // namespace yw
