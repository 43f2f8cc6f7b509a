/*
 * Picks a chapter's table of page functions and paints one page from it into a new image: night
 * colour, then the scene, then the finish.
 */
#include "story/pages.h"

#include <iterator>

#include "paint.h"
#include "story/scenery.h"

namespace yw::forge::story {

std::span<const PageFn> pages_of(int chapter) {
    switch (chapter) {
    case -1: return OPENING_PAGES;
    case 0: return DOOR_MOON_PAGES;
    case 1: return A_LITTLE_LONGER_PAGES;
    case 2: return BOX_TREASURES_PAGES;
    case 3: return DOOR_REFLECTION_PAGES;
    case 4: return WAIT_FOR_SNAIL_PAGES;
    case 5: return BEYOND_THE_POND_PAGES;
    case 6: return FIRST_SNOW_PAGES;
    default: return {};
    }
}

cairo_surface_t* render_page(int chapter, int page) {
    cairo_surface_t* s = new_image(PAGE_W, PAGE_H);
    cairo_t* cr = cairo_create(s);
    set(cr, pal::NIGHT0);
    cairo_paint(cr);
    auto pages = pages_of(chapter);
    // An unknown chapter gives an empty span, so it fails this test like a page out of range and
    // comes back as plain night, still finished.
    if (page >= 0 && page < static_cast<int>(pages.size())) {
        cairo_rectangle(cr, 0, 0, PAGE_W, PAGE_H);
        cairo_clip(cr);
        pages[static_cast<size_t>(page)](cr);
    }
    cairo_destroy(cr);
    // Chapters lie 37 apart and none has over six pages, so each page gets its own number: chapter
    // 2, page 3 gives 7001 + 111 + 3 = 7115.
    finish(s, static_cast<uint32_t>(7001 + (chapter + 1) * 37 + page));
    return s;
}

}  // namespace yw::forge::story
