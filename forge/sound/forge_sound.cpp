// yingwei-forge-sound: makes every sound of the game into <out>/assets/audio/ … .
//
//   yingwei-forge-sound --out DIR [--stamp FILE] [--only TEXT]
//   yingwei-forge-sound --balance      (the loudness of each instrument of each piece)
//
// Effects, music and ambience are made in parallel into DIR/.forge-sound-tmp and each file is
// renamed into place only once all have been written, so an interrupted run never leaves a
// half-written file where the game looks; the stamp comes last, so the build reruns us until
// a run succeeds. The hand-written mix profile is not ours: the assets folder copies it.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "audio/sound_catalog.h"
#include "sound/ambience.h"
#include "sound/effects.h"
#include "sound/loudness.h"
#include "sound/music.h"
#include "sound/sound_file.h"

namespace fs = std::filesystem;
using namespace yw::forge::sound;

namespace {

// Peaks stay under −1 dBFS; lossy files are brought a little lower first, since decoding can
// overshoot the peak the encoder was given.
constexpr double PEAK_DBFS = -1.0;
constexpr double OGG_PEAK_DBFS = -1.6;
constexpr double MUSIC_LUFS = -18.0;
constexpr double AMBIENCE_LUFS = -24.0;

struct Job {
    std::string path;  // relative to assets/audio/
    std::function<std::string(const fs::path&)> make;  // "" or why it failed
};

// Encodes, decodes again and, should the codec have pushed a peak over the ceiling, lowers
// the whole file by the overshoot and encodes once more.
std::string write_checked_ogg(const fs::path& target, Stereo& s) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (std::string e = write_ogg(target, s); !e.empty()) return e;
        double over = db(decoded_peak(target)) - PEAK_DBFS;
        if (over < -0.05) return "";
        scale(s, undb(-over - 0.3));
    }
    return "peaks stay above the ceiling";
}

std::string write_music(const fs::path& target, const Piece& piece) {
    if (!piece.errors.empty()) return piece.key + ": " + piece.errors.front();
    std::string error;
    Stereo s = render(piece.score, piece.hall, &error);
    if (s.size() == 0) return error;
    // A breath of silence before the first note, and the ring-out faded to nothing.
    fade_edges(s.l, 0.002, 3.0), fade_edges(s.r, 0.002, 3.0);
    s.l.insert(s.l.begin(), samples(0.25), 0.0f), s.r.insert(s.r.begin(), samples(0.25), 0.0f);
    normalise(s, MUSIC_LUFS, OGG_PEAK_DBFS);
    return write_checked_ogg(target, s);
}

std::string write_effect(const fs::path& target, const EffectDesign& d, int take) {
    Mono x = d.make(take);
    if (x.empty() || peak(x) <= 0) return std::string(d.key) + " came out silent";
    fade_edges(x, 0.0005, 0.004);
    normalise(x, class_loudness(d.kind), PEAK_DBFS);
    return write_wav(target, x);
}

std::vector<Job> jobs(const std::string& only) {
    std::vector<Job> out;
    for (const EffectDesign& d : effect_designs()) {
        std::vector<std::string> files = yw::audio::effect_files(d.key);
        for (size_t take = 0; take < files.size(); ++take)
            out.push_back({files[take], [&d, take](const fs::path& p) { return write_effect(p, d, static_cast<int>(take)); }});
    }
    for (size_t i = 0; i < yw::audio::MUSIC.size(); ++i)
        out.push_back({yw::audio::music_file(yw::audio::MUSIC[i]), [i](const fs::path& p) {
                           static const std::vector<Piece> pieces = compose_pieces();
                           return write_music(p, pieces.at(i));
                       }});
    for (size_t i = 0; i < yw::audio::AMBIENCE.size(); ++i)
        out.push_back({yw::audio::ambience_file(yw::audio::AMBIENCE[i]), [i](const fs::path& p) {
                           Stereo s = ambience_loop(yw::audio::AMBIENCE[i]);
                           if (s.size() == 0) return std::string("no design");
                           normalise(s, AMBIENCE_LUFS, OGG_PEAK_DBFS);
                           return write_checked_ogg(p, s);
                       }});
    if (!only.empty())
        out.erase(std::remove_if(out.begin(), out.end(), [&](const Job& j) { return j.path.find(only) == std::string::npos; }),
                  out.end());
    // The long ones first, so the pool is not left waiting on one piece at the end.
    std::stable_partition(out.begin(), out.end(), [](const Job& j) { return !j.path.starts_with("sfx/"); });
    return out;
}

// For the composer's ear: each piece's instruments rendered alone, with their loudness, so a
// part that buries or vanishes under the others shows in numbers before anyone listens.
int print_balance() {
    for (const Piece& piece : compose_pieces()) {
        std::printf("%s\n", piece.key.c_str());
        for (const Instrument& in : piece.score.instruments) {
            Score solo = piece.score;
            std::erase_if(solo.notes, [&](const Note& n) { return n.channel != in.channel; });
            Stereo s = render(solo, piece.hall);
            std::printf("  program %3d: %6.1f LUFS\n", in.program, integrated_loudness(s));
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, stamp, only;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") out = value();
        else if (a == "--stamp") stamp = value();
        else if (a == "--only") only = value();
        else if (a == "--balance") return print_balance();
        else out.clear(), i = argc;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: yingwei-forge-sound --out DIR [--stamp FILE] [--only TEXT]\n");
        return 2;
    }
    const fs::path root = fs::path(out) / std::string(yw::audio::ROOT);
    const fs::path tmp = fs::path(out) / ".forge-sound-tmp";
    std::error_code ec;
    fs::remove_all(tmp, ec);

    std::vector<Job> list = jobs(only);
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex report;
    auto worker = [&] {
        for (size_t i; (i = next++) < list.size();) {
            fs::path target = tmp / list[i].path;
            fs::create_directories(target.parent_path(), ec);
            std::string error = list[i].make(target);
            if (!error.empty()) {
                std::lock_guard guard(report);
                std::fprintf(stderr, "yingwei-forge-sound: %s: %s\n", list[i].path.c_str(), error.c_str());
                ok = false;
            }
        }
    };
    unsigned threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    if (!ok) return 1;

    for (const Job& j : list) {
        fs::path target = root / j.path;
        fs::create_directories(target.parent_path(), ec);
        fs::rename(tmp / j.path, target, ec);
        if (ec) {
            std::fprintf(stderr, "yingwei-forge-sound: cannot move %s into place: %s\n", target.c_str(), ec.message().c_str());
            return 1;
        }
    }
    fs::remove_all(tmp, ec);
    if (!stamp.empty()) {
        std::ofstream f(stamp, std::ios::trunc);
        f << list.size() << " sounds\n";
        if (!f) return 1;
    }
    return 0;
}
