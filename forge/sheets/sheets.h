#pragma once
// One drawing function per picture; registry.cpp lists them with their pictures.

#include <cairo.h>

namespace yw::forge {

void draw_frog_sprites(cairo_t* cr);

}  // namespace yw::forge
