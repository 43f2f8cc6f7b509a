#include "files/json_read.h"

namespace yw::files {
namespace {

// Whether the brackets outside strings ever nest deeper than `limit`. For text that is valid
// JSON this is exactly its nesting; for anything else the parser refuses the text anyway, so a
// miscount there does no harm.
bool deeper_than(std::string_view text, int limit) {
    int depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        switch (c) {
            case '"': in_string = true; break;
            case '[':
            case '{':
                if (++depth > limit) return true;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return false;
}

// nlohmann's messages start with a tag such as "[json.exception.parse_error.101] ".
std::string without_tag(const char* what) {
    std::string_view m(what);
    if (!m.empty() && m.front() == '[') {
        if (const auto end = m.find("] "); end != std::string_view::npos) m.remove_prefix(end + 2);
    }
    return std::string(m);
}

}  // namespace

JsonRead read_json(std::string_view text, int max_depth) {
    JsonRead out;
    if (deeper_than(text, max_depth)) {
        out.error = "nested deeper than " + std::to_string(max_depth) + " levels";
        return out;
    }
    // The parser takes a NUL byte for the end of the text and would accept whatever follows it;
    // valid JSON never holds one (not even inside a string).
    if (text.find('\0') != std::string_view::npos) {
        out.error = "a NUL byte in the text";
        return out;
    }
    try {
        // Strict: the whole text is one value. The parser itself refuses ill-formed UTF-8 in
        // strings and numbers that overflow a double.
        out.value = nlohmann::json::parse(text.begin(), text.end(), nullptr,
                                          /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const nlohmann::json::exception& e) {
        out.value = nullptr;
        out.error = without_tag(e.what());
    }
    return out;
}

}  // namespace yw::files
