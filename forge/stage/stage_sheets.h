#pragma once
// The night stage's pictures: the sky, the tree planes, the near frame and the weather.

#include <cairo.h>

namespace yw::forge {

void draw_atmosphere(cairo_t* cr);
void draw_moon(cairo_t* cr);
void draw_clouds(cairo_t* cr);
void draw_distant_trees(cairo_t* cr);
void draw_middle_trees(cairo_t* cr);
void draw_snow_middle_trees(cairo_t* cr);
void draw_near_frame(cairo_t* cr);
void draw_snow_cap(cairo_t* cr);
void draw_mist_blot(cairo_t* cr);
void draw_snow_flake(cairo_t* cr);

}  // namespace yw::forge
