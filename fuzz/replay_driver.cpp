// Runs the readers' fuzz target without libFuzzer: every file of a seed corpus, then a fixed
// number of random mutations of them from a fixed seed, so a run is the same on every machine
// and a failure can be replayed. Built with the sanitizers it is CI's fuzzing step.
//
//   fuzz_replay CORPUS_DIR [MUTATIONS=10000] [SEED=1]
//
// Half the mutations work on bytes (flips, insertions, deletions, copies, splices, JSON tokens,
// deep nesting); the other half parse a seed as JSON and change one value, key or element, so
// that most inputs get past the parser into the level file's rules. A crash or a broken promise
// aborts; run again with FUZZ_REPLAY_KEEP set and the input that did it is left behind in
// fuzz_replay_crash.bin (every input is written there before it runs).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "files/level_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using nlohmann::json;
using Rng = std::mt19937_64;

// Largest input a mutation may grow to: the size of the biggest level file the game reads.
constexpr std::size_t LARGEST_INPUT = 1024 * 1024;

const char* const TOKENS[] = {
    "{", "}", "[", "]", "\"", ",", ":", "\\", "\\u0000", "\\ud800", "-", "-0", "0", "1", "2",
    "3", "-1", "9", "10", "300", "301", "399", "400", "6000", "6001", "10000", "10001", "1e999",
    "1e-400", "0.5", "true", "false", "null", "\"exit\"", "\"door\"", "\"box\"", "\"mob\"",
    "\"snail\"", "\"player\"", "\"hop\"", "\"chase\"", "\"bite\"", "\"schema\"", "\"bounds\"",
    "\"terrain\"", "\"actors\"", "\"rect\"", "\"verbs\"", "\"hp\"", "\xff", "\xc3", "\xe5\x85",
    "\xef\xbb\xbf", " ", "\n", "\t"};

std::size_t below(Rng& rng, std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
}

void mutate_bytes(std::string& s, const std::vector<std::string>& corpus, Rng& rng) {
    switch (below(rng, 8)) {
        case 0:  // flip a bit
            if (!s.empty()) s[below(rng, s.size())] ^= static_cast<char>(1u << below(rng, 8));
            break;
        case 1:  // a random byte
            s.insert(below(rng, s.size() + 1), 1, static_cast<char>(below(rng, 256)));
            break;
        case 2: {  // delete a run
            if (s.empty()) break;
            const std::size_t at = below(rng, s.size());
            s.erase(at, 1 + below(rng, std::min<std::size_t>(s.size() - at, 64)));
            break;
        }
        case 3: {  // copy a run elsewhere
            if (s.empty()) break;
            const std::size_t at = below(rng, s.size());
            const std::string run = s.substr(at, 1 + below(rng, std::min<std::size_t>(s.size() - at, 256)));
            s.insert(below(rng, s.size() + 1), run);
            break;
        }
        case 4:
        case 5:  // a JSON token
            s.insert(below(rng, s.size() + 1), TOKENS[below(rng, std::size(TOKENS))]);
            break;
        case 6: {  // splice with another seed
            const std::string& other = corpus[below(rng, corpus.size())];
            s = s.substr(0, below(rng, s.size() + 1)) + other.substr(below(rng, other.size() + 1));
            break;
        }
        case 7: {  // nest deeply, sometimes far past any sane limit
            const std::size_t depth = below(rng, 4) == 0 ? 1 + below(rng, 200'000) : 1 + below(rng, 80);
            const bool arrays = below(rng, 2) == 0;
            std::string open;
            std::string close;
            for (std::size_t i = 0; i < depth; ++i) {
                open += arrays ? "[" : "{\"k\":";
                close += arrays ? "]" : "}";
            }
            const std::size_t at = below(rng, s.size() + 1);
            s.insert(at, open + "0" + close);
            break;
        }
    }
}

// A random value of a kind the level file uses, biased towards the edges of its rules.
json random_value(Rng& rng) {
    static const double EDGES[] = {-10001, -10000, -1, -0.0, 0, 0.5, 1, 2, 3, 4, 9, 9.99, 10,
                                   23, 64, 179, 180, 300, 301, 399, 400, 530, 710, 1200, 1240,
                                   4000, 4001, 6000, 6001, 10000, 1e300};
    switch (below(rng, 9)) {
        case 0: return EDGES[below(rng, std::size(EDGES))];
        case 1: return static_cast<double>(below(rng, 2000)) - 500.0;
        case 2: return below(rng, 2) == 0;
        case 3: return nullptr;
        case 4: {
            static const char* const WORDS[] = {"", "exit", "door", "box", "mob", "snail", "player",
                                                "hop", "chase", "bite", "object_1", "字"};
            return WORDS[below(rng, std::size(WORDS))];
        }
        case 5: return std::string(300 + below(rng, 3), 'a');
        case 6: return json::array();
        case 7: return json::object();
        default: {
            json a = json::array();
            const std::size_t n = below(rng, 5);
            for (std::size_t i = 0; i < n; ++i) a.push_back(EDGES[below(rng, std::size(EDGES))]);
            return a;
        }
    }
}

// Every value in the tree, by pointer, parents before children.
void collect(json& node, std::vector<json*>& out) {
    out.push_back(&node);
    if (node.is_object() || node.is_array()) {
        for (json& child : node) collect(child, out);
    }
}

bool mutate_json(std::string& s, Rng& rng) {
    // The level file's own parser: nothing nested deeper than 64 reaches the recursion below.
    std::optional<json> parsed = yw::files::parse_level_json(s);
    if (!parsed) return false;
    json& doc = *parsed;
    std::vector<json*> nodes;
    collect(doc, nodes);
    json& target = *nodes[below(rng, nodes.size())];
    switch (below(rng, 6)) {
        case 0: target = random_value(rng); break;
        case 1:  // drop a key or an element
            if (target.is_object() && !target.empty()) {
                auto it = target.begin();
                std::advance(it, static_cast<std::ptrdiff_t>(below(rng, target.size())));
                target.erase(it);
            } else if (target.is_array() && !target.empty()) {
                target.erase(below(rng, target.size()));
            }
            break;
        case 2:  // repeat an element, sometimes many times
            if (target.is_array() && !target.empty()) {
                const json copy = target[below(rng, target.size())];
                const std::size_t n = below(rng, 3) == 0 ? 1 + below(rng, 140) : 1;
                for (std::size_t i = 0; i < n; ++i) target.push_back(copy);
            }
            break;
        case 3:  // nudge a number
            if (target.is_number()) {
                target = target.get<double>() + (static_cast<double>(below(rng, 41)) - 20.0) / 2.0;
            }
            break;
        case 4:  // add a key the game does not know, or one it does
            if (target.is_object()) {
                static const char* const KEYS[] = {"extra", "schema", "bounds", "id", "kind",
                                                   "verbs", "hp", "thin", "rect", "x", "feet"};
                target[KEYS[below(rng, std::size(KEYS))]] = random_value(rng);
            }
            break;
        case 5: target = json::array({target}); break;
    }
    s = doc.dump(below(rng, 2) == 0 ? -1 : 1, '\t', false, json::error_handler_t::replace);
    return true;
}

std::vector<std::string> read_corpus(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order everywhere
    std::vector<std::string> out;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.push_back(text.str());
    }
    return out;
}

void run(const std::string& input) {
    // Kept for a crash to be replayed; overwritten by every input, so only written when asked.
    if (std::getenv("FUZZ_REPLAY_KEEP")) {
        std::ofstream("fuzz_replay_crash.bin", std::ios::binary) << input;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS] [SEED]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> corpus = read_corpus(argv[1]);
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz_replay: no seed files in %s\n", argv[1]);
        return 2;
    }
    const unsigned long long mutations = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 10000;
    const unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;

    for (const std::string& input : corpus) run(input);
    Rng rng(seed);
    std::size_t parsed = 0;
    for (unsigned long long i = 0; i < mutations; ++i) {
        std::string input = corpus[below(rng, corpus.size())];
        const std::size_t rounds = 1 + below(rng, 4);
        for (std::size_t r = 0; r < rounds; ++r) {
            if (below(rng, 2) == 0 && mutate_json(input, rng)) {
                ++parsed;
            } else {
                mutate_bytes(input, corpus, rng);
            }
            if (input.size() > LARGEST_INPUT) input.resize(LARGEST_INPUT);
        }
        run(input);
    }
    std::printf("fuzz_replay: %zu seeds and %llu mutations (seed %llu, %zu structured) passed\n",
                corpus.size(), mutations, seed, parsed);
    return 0;
}
