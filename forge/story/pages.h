#pragma once
// The story's painted pages, one drawing function per page, in the order of the book: the
// opening and the seven chapters. Each draws a whole 1200 × 800 scene; `render_page` adds the
// finish (texture, vignette, panel border).

#include <cairo.h>

#include <span>

namespace yw::forge::story {

using PageFn = void (*)(cairo_t*);

// chapter -1 is the opening story, 0 … 6 the chapters.
std::span<const PageFn> pages_of(int chapter);

// A new 1200 × 800 surface holding the finished page.
cairo_surface_t* render_page(int chapter, int page);

// The pages of each part of the book (pages_*.cpp).
extern const PageFn OPENING_PAGES[6];
extern const PageFn DOOR_MOON_PAGES[4];
extern const PageFn A_LITTLE_LONGER_PAGES[4];
extern const PageFn BOX_TREASURES_PAGES[4];
extern const PageFn DOOR_REFLECTION_PAGES[4];
extern const PageFn WAIT_FOR_SNAIL_PAGES[4];
extern const PageFn BEYOND_THE_POND_PAGES[6];
extern const PageFn FIRST_SNOW_PAGES[4];

}  // namespace yw::forge::story
