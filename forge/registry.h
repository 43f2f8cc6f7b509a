#pragma once
// The table of every picture the forge draws: which picture, and the function that draws it on
// a transparent surface of the picture's size.

#include <cairo.h>

#include <vector>

#include "present/art_regions.h"

namespace yw::forge {

struct Sheet {
    const art::Picture* picture;
    void (*draw)(cairo_t* cr);
    double grain = 0.05;  // paper fibre strength laid over the finished picture
};

const std::vector<Sheet>& sheets();

}  // namespace yw::forge
