/*
 * Turns the story's pages into table entries that each pair a picture with a function that draws
 * it, and writes PNGs of the pages for viewing. Plain function pointers carry no data, so each
 * drawing function has its sheet or list place fixed as a template argument, and the order of the
 * pointer tables must match the order of the picture lists. Pages that appear in two pictures go
 * through a locked cache; others are painted when asked for. Whoever receives a page surface holds
 * one reference and must release it.
 */
#include "story/story_sheets.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "content/story_chapters.h"
#include "paint.h"
#include "story/pages.h"
#include "story/scenery.h"

namespace yw::forge {

static_assert(STORY_CELL_W == story::PAGE_W + 2 * yw::story::PAGE_MARGIN);
static_assert(STORY_CELL_H == story::PAGE_H + 2 * yw::story::PAGE_MARGIN);

namespace {

// Any negative number gives the opening; other values index the table unchecked, so callers keep
// them below CHAPTER_COUNT.
const yw::story::Chapter& chapter_of(int c) {
    return c < 0 ? yw::story::OPENING : yw::story::CHAPTERS[c];
}

// The pictures, one per sheet (index chapter + 1) and one per page with its own image.
struct Pictures {
    // The sheet table points into both vectors, so neither may grow or be reordered once the
    // constructor is done.
    std::vector<art::Picture> sheets;
    struct Own {
        art::Picture picture;
        int chapter, page;
    };
    std::vector<Own> own;
    Pictures() {
        for (int c = -1; c < yw::story::CHAPTER_COUNT; ++c) {
            const auto& ch = chapter_of(c);
            sheets.push_back({ch.image.data(), static_cast<double>(ch.columns * STORY_CELL_W),
                              static_cast<double>(ch.rows * STORY_CELL_H)});
            for (const auto& p : ch.page_images)
                own.push_back({{p.image.data(), story::PAGE_W, story::PAGE_H}, c, p.page});
        }
    }
};

const Pictures& pictures() {
    static const Pictures p;
    return p;
}

// A page that is both a cell of its sheet and a picture of its own is painted once.
cairo_surface_t* shared_page(int chapter, int page) {
    // The lock is held through the painting too: a second thread wanting the same page waits and
    // gets the finished surface. The map keeps its own reference, so a caller's destroy doesn't
    // free the cached page.
    static std::mutex lock;
    static std::map<std::pair<int, int>, cairo_surface_t*> done;
    std::lock_guard<std::mutex> hold(lock);
    auto& s = done[{chapter, page}];
    if (!s) s = story::render_page(chapter, page);
    return cairo_surface_reference(s);
}

cairo_surface_t* page_surface(int chapter, int page) {
    if (!chapter_of(chapter).page_image(page).empty()) return shared_page(chapter, page);
    return story::render_page(chapter, page);
}

template <int C>
void draw_sheet(cairo_t* cr) {
    const auto& ch = chapter_of(C);
    // The gutters are the panel's paper, so a filtered edge of a page blends into its border.
    set(cr, pal::PAPER);
    cairo_paint(cr);
    for (int p = 0; p < ch.page_count(); ++p) {
        cairo_surface_t* s = page_surface(C, p);
        // Cells fill row by row. With 3 columns, page 4 falls in column 1, row 1, so with a margin
        // of 5 its corner is at (1215, 815).
        double x = (p % ch.columns) * STORY_CELL_W + yw::story::PAGE_MARGIN;
        double y = (p / ch.columns) * STORY_CELL_H + yw::story::PAGE_MARGIN;
        cairo_set_source_surface(cr, s, x, y);
        cairo_paint(cr);
        cairo_surface_destroy(s);
    }
}

// The pages with pictures of their own, by their place in that list.
template <int I>
void draw_own_page(cairo_t* cr) {
    const auto& own = pictures().own[I];
    cairo_surface_t* s = shared_page(own.chapter, own.page);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

using DrawFn = void (*)(cairo_t*);
// Indexed by chapter + 1, like the sheets, so the opening comes first. A new chapter needs an
// entry here.
constexpr DrawFn SHEET_DRAW[] = {draw_sheet<-1>, draw_sheet<0>, draw_sheet<1>, draw_sheet<2>,
                                 draw_sheet<3>,  draw_sheet<4>, draw_sheet<5>, draw_sheet<6>};
constexpr DrawFn OWN_DRAW[] = {draw_own_page<0>, draw_own_page<1>, draw_own_page<2>,
                               draw_own_page<3>, draw_own_page<4>, draw_own_page<5>};

}  // namespace

const std::vector<Sheet>& story_sheets() {
    static const std::vector<Sheet> table = [] {
        std::vector<Sheet> t;
        const Pictures& p = pictures();
        // Every page carries its own painted texture: no grain over the sheet.
        for (size_t i = 0; i < p.sheets.size(); ++i) t.push_back({&p.sheets[i], SHEET_DRAW[i], 0.0});
        // Pictures beyond the drawing slots get no table entry; the message below reports them.
        for (size_t i = 0; i < p.own.size() && i < std::size(OWN_DRAW); ++i)
            t.push_back({&p.own[i].picture, OWN_DRAW[i], 0.0});
        if (p.own.size() > std::size(OWN_DRAW))
            std::fprintf(stderr, "yingwei-forge: more story pages of their own than drawing slots\n");
        // The six-page sheets first, so the worker threads finish together.
        std::stable_sort(t.begin(), t.end(), [](const Sheet& a, const Sheet& b) {
            // Compares pixel areas; equal sizes keep their order. Each entry moves with its
            // picture pointer and function, so sorting doesn't break the pairing made by index
            // above.
            return a.picture->width * a.picture->height > b.picture->width * b.picture->height;
        });
        return t;
    }();
    return table;
}

namespace {

// Opened on the first call and kept for the rest of the run, because the cairo face goes on using
// the FreeType face under it. If the font can't be opened the result is null, and the contact
// sheet keeps cairo's default face.
cairo_font_face_t* caption_face() {
    static cairo_font_face_t* face = [] {
        FT_Library lib = nullptr;
        FT_Init_FreeType(&lib);
        FT_Face ft = nullptr;
        if (FT_New_Face(lib, YW_DISPLAY_FONT, 0, &ft) != 0) return static_cast<cairo_font_face_t*>(nullptr);
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

}  // namespace

bool write_story_contact_sheet(const std::filesystem::path& file) {
    struct Entry {
        int chapter, page;
    };
    std::vector<Entry> entries;
    for (int c = -1; c < yw::story::CHAPTER_COUNT; ++c)
        for (int p = 0; p < chapter_of(c).page_count(); ++p) entries.push_back({c, p});
    const int cols = 6;
    const double k = 0.3, tw = story::PAGE_W * k, th = story::PAGE_H * k, caption_h = 64, gap = 14;
    // Rounds up so a part-filled last row counts: 13 pages give (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(entries.size()) + cols - 1) / cols;
    const int w = static_cast<int>(cols * (tw + gap) + gap);
    const int h = static_cast<int>(rows * (th + caption_h + gap) + gap + 40);
    std::vector<cairo_surface_t*> pages(entries.size(), nullptr);
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives two
    // workers.
    unsigned n = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < n; ++t)
        pool.emplace_back([&] {
            // Each increment hands out an index once, so workers write to different slots of a
            // vector that is already full size and need no lock. A page stays on one thread from
            // start to end, which the per-thread moon_side relies on.
            for (size_t i; (i = next++) < entries.size();) pages[i] = page_surface(entries[i].chapter, entries[i].page);
        });
    // All slots must be filled before the loop below reads them.
    for (auto& t : pool) t.join();
    cairo_surface_t* sheet = new_image(w, h);
    cairo_t* cr = cairo_create(sheet);
    set(cr, hex(0x101f32));
    cairo_paint(cr);
    cairo_font_face_t* face = caption_face();
    if (face) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, 22);
    set(cr, pal::CREAM);
    cairo_move_to(cr, gap, 30);
    cairo_show_text(cr, "萤苇 · 故事");
    for (size_t i = 0; i < entries.size(); ++i) {
        // The first 40 rows hold the title. Entry 7 is in column 1, row 1: x = 14 + 374 = 388, y =
        // 54 + 318 = 372.
        double x = gap + (i % cols) * (tw + gap), y = 40 + gap + (i / cols) * (th + caption_h + gap);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, pages[i], 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source
        // and before the paint.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pages[i]);
        const auto& ch = chapter_of(entries[i].chapter);
        std::string head = entries[i].chapter < 0 ? "开场" : std::to_string(entries[i].chapter + 1) + " " + std::string(ch.title);
        head += " · " + std::to_string(entries[i].page + 1);
        std::string text(ch.captions[static_cast<size_t>(entries[i].page)]);
        cairo_set_font_size(cr, 13);
        set(cr, pal::BUTTER, 0.85);
        cairo_move_to(cr, x, y + th + 16);
        cairo_show_text(cr, head.c_str());
        set(cr, pal::CREAM);
        // Splits the caption at its first newline. Without one, br is npos: the first substr takes
        // the whole text and the second line is empty.
        size_t br = text.find('\n');
        cairo_move_to(cr, x, y + th + 34);
        cairo_show_text(cr, text.substr(0, br).c_str());
        cairo_move_to(cr, x, y + th + 52);
        cairo_show_text(cr, br == std::string::npos ? "" : text.substr(br + 1).c_str());
    }
    cairo_destroy(cr);
    auto status = cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
    return status == CAIRO_STATUS_SUCCESS;
}

// The chapter is checked before chapter_of uses it as an index. The page is painted afresh, past
// the cache, and false means a bad number or a failed PNG write.
bool write_story_page(int chapter, int page, const std::filesystem::path& file) {
    if (chapter < -1 || chapter >= yw::story::CHAPTER_COUNT || page < 0 || page >= chapter_of(chapter).page_count())
        return false;
    cairo_surface_t* s = story::render_page(chapter, page);
    auto status = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace yw::forge
