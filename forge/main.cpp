// yingwei-forge: draws every picture of the game into <out>/assets/… .
//
//   yingwei-forge --out DIR [--stamp FILE] [--only TEXT]
//   yingwei-forge --contact-sheet DIR [--only TEXT]
//   yingwei-forge --story-sheet FILE     (every story page in order, with its caption)
//   yingwei-forge --story-page C P FILE  (one finished page: chapter C, -1 the opening, page P)
//
// Pictures are drawn in parallel into DIR/.forge-tmp and each is renamed into place only once
// every picture has been written, so an interrupted run never leaves a half-written file where
// the game looks; the stamp is written last, so the build reruns us until a run succeeds.

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "paint.h"
#include "registry.h"
#include "story/story_sheets.h"

namespace fs = std::filesystem;
using yw::forge::Sheet;

namespace {

cairo_surface_t* draw_sheet(const Sheet& sheet) {
    const auto& pic = *sheet.picture;
    // Drawn in the picture's own pixels onto a surface of the stored size.
    cairo_surface_t* s = yw::forge::new_image(static_cast<int>(std::lround(pic.width * pic.stored_scale)),
                                              static_cast<int>(std::lround(pic.height * pic.stored_scale)));
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, pic.stored_scale, pic.stored_scale);
    sheet.draw(cr);
    cairo_destroy(cr);
    if (sheet.grain > 0) yw::forge::grain(s, sheet.grain, 4711);
    return s;
}

// Runs job(i) for every i < count on a few threads; returns false if any job failed.
template <class Job>
bool parallel(size_t count, Job job) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < n; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < count;)
                if (!job(i)) ok = false;
        });
    for (auto& t : pool) t.join();
    return ok;
}

std::vector<const Sheet*> selected(const std::string& only) {
    std::vector<const Sheet*> out;
    // The story's sheets are the slowest pictures: they go first.
    for (const auto* table : {&yw::forge::story_sheets(), &yw::forge::sheets()})
        for (const Sheet& s : *table)
            if (only.empty() || std::string(s.picture->path).find(only) != std::string::npos)
                out.push_back(&s);
    return out;
}

int write_assets(const fs::path& out, const std::string& stamp, const std::string& only) {
    auto list = selected(only);
    fs::path tmp = out / ".forge-tmp";
    std::error_code ec;
    fs::remove_all(tmp, ec);
    bool ok = parallel(list.size(), [&](size_t i) {
        fs::path target = tmp / list[i]->picture->path;
        fs::create_directories(target.parent_path());
        cairo_surface_t* s = draw_sheet(*list[i]);
        cairo_status_t st = cairo_surface_write_to_png(s, target.c_str());
        cairo_surface_destroy(s);
        if (st != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "yingwei-forge: cannot write %s: %s\n", target.c_str(),
                         cairo_status_to_string(st));
            return false;
        }
        return true;
    });
    if (!ok) return 1;
    for (const Sheet* s : list) {
        fs::path target = out / s->picture->path;
        fs::create_directories(target.parent_path());
        fs::rename(tmp / s->picture->path, target, ec);
        if (ec) {
            std::fprintf(stderr, "yingwei-forge: cannot move %s into place: %s\n", target.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    fs::remove_all(tmp, ec);
    if (!stamp.empty()) {
        std::ofstream f(stamp, std::ios::trunc);
        f << list.size() << " pictures\n";
        if (!f) return 1;
    }
    return 0;
}

int write_contact_sheets(const fs::path& dir, const std::string& only) {
    auto list = selected(only);
    fs::create_directories(dir);
    bool ok = parallel(list.size(), [&](size_t i) {
        cairo_surface_t* s = draw_sheet(*list[i]);
        bool done = yw::forge::write_contact_sheet(s, *list[i]->picture, dir);
        cairo_surface_destroy(s);
        return done;
    });
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, stamp, contact, only, story_sheet;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") out = value();
        else if (a == "--stamp") stamp = value();
        else if (a == "--contact-sheet") contact = value();
        else if (a == "--only") only = value();
        else if (a == "--story-sheet") story_sheet = value();
        else if (a == "--story-page" && i + 3 < argc) {
            int c = std::atoi(argv[i + 1]), p = std::atoi(argv[i + 2]);
            i += 3;
            return yw::forge::write_story_page(c, p, argv[i]) ? 0 : 1;
        }
        else {
            std::fprintf(stderr, "usage: yingwei-forge --out DIR [--stamp FILE] | --contact-sheet DIR\n");
            return 2;
        }
    }
    if (!story_sheet.empty()) return yw::forge::write_story_contact_sheet(story_sheet) ? 0 : 1;
    if (!contact.empty()) return write_contact_sheets(contact, only);
    if (out.empty()) {
        std::fprintf(stderr, "usage: yingwei-forge --out DIR [--stamp FILE] | --contact-sheet DIR\n");
        return 2;
    }
    return write_assets(out, stamp, only);
}
