#pragma once
// The story's pictures in the forge's table: a sheet for the opening and for each chapter (its
// pages as a grid of cells, each page inside its cell's margin) and the pages painted again on
// pictures of their own. The paths, grids and page counts come from the story's chapter table.

#include <filesystem>
#include <vector>

#include "registry.h"

namespace yw::forge {

// A sheet's cell: the page and the margin round it on every side.
inline constexpr int STORY_CELL_W = 1210, STORY_CELL_H = 810;

const std::vector<Sheet>& story_sheets();

// One review picture of every page of the book in order, each with its caption under it.
bool write_story_contact_sheet(const std::filesystem::path& file);
// One finished page (chapter -1 is the opening) as its own PNG, for a closer look.
bool write_story_page(int chapter, int page, const std::filesystem::path& file);

}  // namespace yw::forge
