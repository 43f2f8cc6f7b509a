#pragma once
// Reading JSON text that comes from outside the program: per-user files, level files, requests.
//
//   const JsonRead r = read_json(text);
//   if (!r.ok()) return refuse(r.error);   // r.value is null then
//   use(r.value);
//
// The text must be exactly one JSON value (whitespace around it allowed; a UTF-8 byte order mark
// at the start is skipped). Refused, with a short reason in `error`:
//   - anything that does not parse, including bytes after the value ("{}x", "{}\0x"),
//   - invalid UTF-8 inside a string,
//   - a number too large for a double (1e400),
//   - arrays and objects nested deeper than `max_depth` (the top-level value is depth 1).
// The depth is measured on the raw text before any value is built, so a hostile file (valid JSON
// 200,000 levels deep) never reaches code that copies, compares or walks values recursively.
// Every value read here can be copied and destroyed without deep recursion.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace yw::files {

inline constexpr int MAX_JSON_DEPTH = 64;

struct JsonRead {
    nlohmann::json value;  // null when refused
    std::string error;     // "" on success
    bool ok() const { return error.empty(); }
};

JsonRead read_json(std::string_view text, int max_depth = MAX_JSON_DEPTH);

}  // namespace yw::files
