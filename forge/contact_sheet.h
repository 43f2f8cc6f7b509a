#pragma once
// Review sheets: a picture shrunk onto a checkerboard with every region the game reads outlined
// and labelled, one PNG per picture.

#include <cairo.h>

#include <filesystem>

#include "present/art_regions.h"

namespace yw::forge {

bool write_contact_sheet(cairo_surface_t* picture, const art::Picture& pic,
                         const std::filesystem::path& dir);

}  // namespace yw::forge
