/*
 * Turns the enums of the game's records into text and back, and answers whether an actor carries a
 * verb. The functions keep no state, and parsing matches the whole text, case included. Unknown
 * text gives nothing for verbs and events but falls back to Kind::other for kinds.
 */
#include "core/records.h"

#include <algorithm>

namespace yw {

std::string_view verb_name(Verb v) {
    switch (v) {
        case Verb::chase: return "chase";
        case Verb::hop: return "hop";
        case Verb::bite: return "bite";
        case Verb::none: break;
    }
    // Reached for Verb::none and for a value outside the enum. parse_verb refuses "", so none does
    // not survive a round trip through text.
    return "";
}

std::optional<Verb> parse_verb(std::string_view text) {
    if (text == "chase") return Verb::chase;
    if (text == "hop") return Verb::hop;
    if (text == "bite") return Verb::bite;
    return std::nullopt;
}

// Text for the player's eyes: parse_verb does not read it back, so stored data needs verb_name.
std::string_view verb_display_name(Verb v) {
    switch (v) {
        case Verb::chase: return "追逐";
        case Verb::hop: return "跳跃";
        case Verb::bite: return "啃咬";
        case Verb::none: break;
    }
    return "";
}

std::string_view kind_name(Kind k) {
    switch (k) {
        case Kind::player: return "player";
        case Kind::mob: return "mob";
        case Kind::box: return "box";
        case Kind::snail: return "snail";
        case Kind::door: return "door";
        case Kind::other: break;
    }
    return "other";
}

Kind parse_kind(std::string_view text) {
    if (text == "player") return Kind::player;
    if (text == "mob") return Kind::mob;
    if (text == "box") return Kind::box;
    if (text == "snail") return Kind::snail;
    if (text == "door") return Kind::door;
    // Unknown text and "other" end here alike, so a caller cannot tell a misspelt kind from a real
    // Kind::other.
    return Kind::other;
}

std::string_view state_name(PlayState s) {
    switch (s) {
        case PlayState::playing: return "playing";
        case PlayState::won: return "won";
        case PlayState::dead: return "dead";
    }
    return "playing";
}

std::string_view event_name(EventKind k) {
    switch (k) {
        case EventKind::take: return "take";
        case EventKind::give: return "give";
        case EventKind::jump: return "jump";
        case EventKind::hop: return "hop";
        case EventKind::bite: return "bite";
        case EventKind::break_: return "break";
        case EventKind::dead: return "dead";
        case EventKind::win: return "win";
    }
    return "";
}

std::optional<EventKind> parse_event(std::string_view text) {
    // Searching through event_name keeps the spellings in one place. A new event must join this
    // list as well as the switch above, or its name will not parse.
    for (EventKind k : {EventKind::take, EventKind::give, EventKind::jump, EventKind::hop,
                        EventKind::bite, EventKind::break_, EventKind::dead, EventKind::win}) {
        if (event_name(k) == text) return k;
    }
    return std::nullopt;
}

bool carries(const Actor& e, Verb v) {
    // A repeated verb makes no difference, and an actor without verbs gives false.
    return std::find(e.verbs.begin(), e.verbs.end(), v) != e.verbs.end();
}

}  // namespace yw
