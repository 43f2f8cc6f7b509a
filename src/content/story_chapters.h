#pragma once
// The story told between levels: the opening comic and seven short chapters, each a sheet of
// painted pages with one caption per page, and the rule that opens a chapter once the campaign
// has come far enough. Pure data and logic; the page player and the library read it, the forge
// paints the sheets at the paths named here.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"

namespace yw::story {

// A page drawn from a picture of its own instead of its cell of the sheet (a page that was
// painted again after the sheet).
struct PageImage {
    int page = 0;
    std::string_view image;
};

struct Chapter {
    std::string_view id;  // stable; empty for the opening story
    int level = 0;        // how many campaign levels from the start must be cleared
    std::string_view title;
    std::string_view image;  // the sheet: every page as a grid of equal cells
    int columns = 1;
    int rows = 1;
    std::span<const PageImage> page_images;
    std::span<const std::string_view> captions;  // one per page: two short lines

    int page_count() const { return static_cast<int>(captions.size()); }
    // The page's own picture, or "" when it comes from the sheet.
    std::string_view page_image(int page) const;
};

inline constexpr int CHAPTER_COUNT = 7;
// The chapters in the order they open.
extern const Chapter CHAPTERS[CHAPTER_COUNT];
// The opening story: a chapter without id, played over the menu on the first start.
extern const Chapter OPENING;

// Each page is cut from its cell this far inside every edge, so a neighbour's paint never
// bleeds in when the picture is filtered.
inline constexpr double PAGE_MARGIN = 5;

// The part of a sheet of the given size that shows `page` (cell page mod columns, row page div
// columns), less the margin; an empty rectangle for a page outside the grid.
Rect page_cell(const Chapter& chapter, int page, double sheet_w, double sheet_h);

// Whether the level with this id counts as cleared (the caller's progress; the story asks for
// the value true exactly).
using ClearedFn = std::function<bool(std::string_view level_id)>;

// Chapter indices, ascending, whose first `level` levels of `campaign_ids` (the ids in campaign
// order) are all cleared. A chapter that asks for more levels than the campaign has never opens.
std::vector<int> unlocked(const ClearedFn& cleared, const std::vector<std::string>& campaign_ids);

// What clearing `level_id` would open that the progress alone does not, in chapter order.
std::vector<int> newly_unlocked(const ClearedFn& cleared,
                                const std::vector<std::string>& campaign_ids,
                                std::string_view level_id);

}  // namespace yw::story
