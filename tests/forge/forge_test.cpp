// Checks on the pictures the forge wrote into assets/: every region the game reads lies inside
// its picture and holds a drawing, tiling pictures meet without seams where the renderer repeats
// or mirrors them, and the animation frames line up.

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "forge/region_list.h"
#include "present/art_regions.h"

namespace {

using namespace yw;
using yw::art::Picture;

struct Image {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // premultiplied ARGB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    int alpha(int x, int y) const { return at(x, y) >> 24; }
};

const Image& load(const Picture& pic) {
    static std::map<std::string, Image> cache;
    auto it = cache.find(pic.path);
    if (it != cache.end()) return it->second;
    Image img;
    cairo_surface_t* s = cairo_image_surface_create_from_png(pic.path);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && pic.stored_scale != 1.0) {
        // A picture stored smaller is checked at its own size, as the game reads its regions.
        cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pic.width),
                                                           static_cast<int>(pic.height));
        cairo_t* cr = cairo_create(full);
        cairo_scale(cr, 1.0 / pic.stored_scale, 1.0 / pic.stored_scale);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(s);
        s = full;
    }
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        img.w = cairo_image_surface_get_width(s);
        img.h = cairo_image_surface_get_height(s);
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        img.px.resize(static_cast<size_t>(img.w) * img.h);
        for (int y = 0; y < img.h; ++y)
            std::copy_n(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), img.w,
                        img.px.begin() + static_cast<long>(y) * img.w);
    }
    cairo_surface_destroy(s);
    return cache.emplace(pic.path, std::move(img)).first->second;
}

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    void add(int x, int y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
};

// Opaque pixels of a rectangle and their bounding box.
Box opaque_box(const Image& img, Rect r, long* count = nullptr) {
    Box b;
    long n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
            if (img.alpha(x, y) > 128) b.add(x, y), ++n;
    if (count) *count = n;
    return b;
}

double channel_diff(uint32_t a, uint32_t b) {
    double d = 0;
    for (int c = 0; c < 32; c += 8) d += std::abs(static_cast<int>((a >> c) & 0xff) - static_cast<int>((b >> c) & 0xff));
    return d / 4;
}

// Mean difference between two columns (or rows) of a rectangle of the image.
double column_diff(const Image& img, int xa, int xb, int y0, int y1) {
    double d = 0;
    for (int y = y0; y < y1; ++y) d += channel_diff(img.at(xa, y), img.at(xb, y));
    return d / std::max(1, y1 - y0);
}
double row_diff(const Image& img, int ya, int yb, int x0, int x1) {
    double d = 0;
    for (int x = x0; x < x1; ++x) d += channel_diff(img.at(x, ya), img.at(x, yb));
    return d / std::max(1, x1 - x0);
}

Rect texture(const char* key) {
    for (const auto& r : art::TEXTURES)
        if (std::string(r.key) == key) return r.rect;
    ADD_FAILURE() << "no texture key " << key;
    return {};
}

TEST(ForgePictures, EveryPictureExistsAtItsStoredSize) {
    for (const Picture* pic : art::PICTURES) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(pic->path);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << pic->path;
        EXPECT_EQ(cairo_image_surface_get_width(s), std::lround(pic->width * pic->stored_scale)) << pic->path;
        EXPECT_EQ(cairo_image_surface_get_height(s), std::lround(pic->height * pic->stored_scale)) << pic->path;
        cairo_surface_destroy(s);
    }
}

TEST(ForgePictures, EveryRegionLiesInsideItsPictureAndHoldsADrawing) {
    for (const auto& r : forge::all_regions()) {
        const Image& img = load(*r.picture);
        ASSERT_FALSE(img.px.empty()) << r.picture->path;
        SCOPED_TRACE(std::string(r.picture->path) + " " + r.label);
        ASSERT_GE(r.rect.x, 0);
        ASSERT_GE(r.rect.y, 0);
        ASSERT_LE(r.rect.x + r.rect.w, img.w);
        ASSERT_LE(r.rect.y + r.rect.h, img.h);
        long n = 0;
        opaque_box(img, r.rect, &n);
        EXPECT_GT(n, r.rect.w * r.rect.h * 0.02);
    }
}

TEST(ForgePictures, TextureRegionsAreFilledByTheirDrawing) {
    // The game's rectangles match what is drawn: each picture reaches across most of its region.
    for (const auto& r : art::TEXTURES) {
        const Image& img = load(*r.picture);
        ASSERT_FALSE(img.px.empty()) << r.picture->path;
        Box b = opaque_box(img, r.rect);
        ASSERT_FALSE(b.empty()) << r.key;
        EXPECT_GE(b.x1 - b.x0 + 1, 0.75 * r.rect.w) << r.key;
        EXPECT_GE(b.y1 - b.y0 + 1, 0.7 * r.rect.h) << r.key;
    }
}

TEST(ForgePictures, CutOutRegionsFadeToNothingAtTheirEdges) {
    // These are drawn standing free over the scene: anything left along a region's edge (a glow
    // or a shadow cut off by it) shows in the game as a box around the drawing.
    for (const char* key : {"frog", "frog_open", "frog_jump", "frog_blink", "mob", "plants", "feet",
                            "foot_l", "foot_r", "spring", "lilies", "snail", "mouth_open",
                            "mouth_closed"}) {
        SCOPED_TRACE(key);
        const art::Region* region = nullptr;
        for (const auto& r : art::TEXTURES)
            if (std::string(r.key) == key) region = &r;
        ASSERT_NE(region, nullptr);
        const Image& img = load(*region->picture);
        ASSERT_FALSE(img.px.empty());
        Rect r = region->rect;
        int x0 = static_cast<int>(r.x), y0 = static_cast<int>(r.y);
        int x1 = static_cast<int>(r.x + r.w) - 1, y1 = static_cast<int>(r.y + r.h) - 1;
        int most = 0;
        for (int x = x0; x <= x1; ++x) most = std::max({most, img.alpha(x, y0), img.alpha(x, y1)});
        for (int y = y0; y <= y1; ++y) most = std::max({most, img.alpha(x0, y), img.alpha(x1, y)});
        EXPECT_LE(most, 8);
    }
}

TEST(ForgePictures, FreeStandingPicturesFadeToNothingAtTheirBorder) {
    // Pictures laid whole over a scene (the menu's title on the night sky): a glow or a stem
    // cut by the border shows as a faint box.
    for (const Picture* pic : {&art::TITLE}) {
        SCOPED_TRACE(pic->path);
        const Image& img = load(*pic);
        ASSERT_FALSE(img.px.empty());
        int most = 0;
        for (int x = 0; x < img.w; ++x) most = std::max({most, img.alpha(x, 0), img.alpha(x, img.h - 1)});
        for (int y = 0; y < img.h; ++y) most = std::max({most, img.alpha(0, y), img.alpha(img.w - 1, y)});
        EXPECT_LE(most, 2);
    }
}

TEST(ForgeTiling, StoneFillIsOpaqueWithoutAFrameAtItsEdges) {
    // The ground mirrors the stone in every other cell: an edge that differs from the inside
    // (a border, a fade, a hole) would show as a grid of seams.
    const Image& img = load(art::SHORE_STONE);
    ASSERT_FALSE(img.px.empty());
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) ASSERT_EQ(img.alpha(x, y), 255) << x << "," << y;
    double inside = column_diff(img, 40, 41, 0, img.h);
    EXPECT_LT(column_diff(img, 0, 3, 0, img.h), 3 * inside + 4);
    EXPECT_LT(column_diff(img, img.w - 1, img.w - 4, 0, img.h), 3 * inside + 4);
    EXPECT_LT(row_diff(img, 0, 3, 0, img.w), 3 * inside + 4);
    EXPECT_LT(row_diff(img, img.h - 1, img.h - 4, 0, img.w), 3 * inside + 4);
}

TEST(ForgeTiling, StoneFillMeetsItsMirrorImagesSquare) {
    // A joint that crosses a cell's edge at a slant becomes a chevron against its mirror image,
    // and a row of them draws the mirror line. Near the edges, then, the stone may change along
    // the edge but must change less across it than it does anywhere inside.
    const Image& img = load(art::SHORE_STONE);
    ASSERT_FALSE(img.px.empty());
    const int k = 12;
    double edge = (column_diff(img, 0, k, 0, img.h) + column_diff(img, img.w - 1, img.w - 1 - k, 0, img.h) +
                   row_diff(img, 0, k, 0, img.w) + row_diff(img, img.h - 1, img.h - 1 - k, 0, img.w)) / 4;
    double inside = 0;
    int n = 0;
    for (int at = 60; at + k < img.w - 60; at += 37, n += 2)
        inside += column_diff(img, at, at + k, 0, img.h) + row_diff(img, at, at + k, 0, img.w);
    inside /= n;
    EXPECT_LT(edge, 0.8 * inside);
}

TEST(ForgeTiling, SplitMaskWrapsAlongTheBeam) {
    const Image& img = load(art::WOOD_SPLIT_MASK);
    ASSERT_FALSE(img.px.empty());
    double inside = column_diff(img, img.w / 2, img.w / 2 + 1, 0, img.h);
    EXPECT_LT(column_diff(img, img.w - 1, 0, 0, img.h), 2.5 * inside + 3);
}

TEST(ForgeTiling, BeamCapsFlowIntoTheirMiddle) {
    // Caps and the mirrored middle are cut at fixed columns; across each cut the picture goes on.
    struct Beam { const char* key; double cap; };
    for (Beam b : {Beam{"reed", art::REED_CAP}, Beam{"wood3", art::WOOD_CAP}}) {
        Rect r = texture(b.key);
        const Picture* pic = b.key == std::string("reed") ? &art::PLATFORM_STONE : &art::PLATFORM_WOOD;
        const Image& img = load(*pic);
        ASSERT_FALSE(img.px.empty());
        int y0 = static_cast<int>(r.y), y1 = static_cast<int>(r.y + r.h);
        int mid = static_cast<int>(r.x + r.w / 2);
        double inside = column_diff(img, mid, mid + 1, y0, y1);
        int left = static_cast<int>(r.x + b.cap), right = static_cast<int>(r.x + r.w - b.cap);
        EXPECT_LT(column_diff(img, left - 1, left, y0, y1), 3 * inside + 6) << b.key;
        EXPECT_LT(column_diff(img, right - 1, right, y0, y1), 3 * inside + 6) << b.key;
        // The middle's two ends, which meet their mirror images, carry the same drawing.
        long n0 = 0, n1 = 0;
        opaque_box(img, {static_cast<double>(left), r.y, 1, r.h}, &n0);
        opaque_box(img, {static_cast<double>(right - 1), r.y, 1, r.h}, &n1);
        EXPECT_GT(n0, r.h * 0.4) << b.key;
        EXPECT_GT(n1, r.h * 0.4) << b.key;
    }
}

TEST(ForgeTiling, PillarCapsMeetItsBody) {
    const Image& img = load(art::PILLAR);
    ASSERT_FALSE(img.px.empty());
    Rect r = art::PILLAR_REGION;
    int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.x + r.w);
    int top = static_cast<int>(r.y + art::PILLAR_TOP_CAP);
    int bottom = static_cast<int>(r.y + art::PILLAR_TOP_CAP + art::PILLAR_BODY);
    double inside = row_diff(img, top + 400, top + 401, x0, x1);
    EXPECT_LT(row_diff(img, top - 1, top, x0, x1), 3 * inside + 6);
    EXPECT_LT(row_diff(img, bottom - 1, bottom, x0, x1), 3 * inside + 6);
}

TEST(ForgeTiling, MossRibbonBandIsDrawnToBothEnds) {
    // The ribbon mirrors every period, so each end of the band meets itself: both ends must carry
    // moss, and nothing lies outside the band's rows.
    const Image& img = load(art::MOSS_RIBBON);
    ASSERT_FALSE(img.px.empty());
    Rect band{0, art::RIBBON_BAND_TOP, art::MOSS_RIBBON.width, art::RIBBON_BAND_HEIGHT};
    for (int x : {0, img.w - 1}) {
        long n = 0;
        opaque_box(img, {static_cast<double>(x), band.y, 1, band.h}, &n);
        EXPECT_GT(n, band.h * 0.3) << x;
    }
    long outside = 0;
    opaque_box(img, {0, 0, band.w, band.y - 1}, &outside);
    EXPECT_EQ(outside, 0);
}

// The frames of a grid, as rectangles.
Rect cell(const art::CellGrid& g, int i) {
    return {(i % g.columns) * g.cell_w, (i / g.columns) * g.cell_h, g.cell_w, g.cell_h};
}

// Differences between two cells: the box of pixels that differ clearly, and the mean difference.
Box cell_difference(const Image& img, const art::CellGrid& g, int a, int b, double* mean = nullptr) {
    Rect ra = cell(g, a), rb = cell(g, b);
    Box box;
    double sum = 0;
    for (int y = 0; y < g.cell_h; ++y)
        for (int x = 0; x < g.cell_w; ++x) {
            double d = channel_diff(img.at(static_cast<int>(ra.x) + x, static_cast<int>(ra.y) + y),
                                    img.at(static_cast<int>(rb.x) + x, static_cast<int>(rb.y) + y));
            sum += d;
            if (d > 24) box.add(x, y);
        }
    if (mean) *mean = sum / (g.cell_w * g.cell_h);
    return box;
}

TEST(ForgeFrog, FeetStandOnTheSameRowInEveryFrame) {
    const auto& g = art::FROG_FRAMES;
    const Image& img = load(*g.picture);
    ASSERT_FALSE(img.px.empty());
    std::vector<int> lowest;
    for (int i = 0; i < g.count; ++i) {
        Box b = opaque_box(img, cell(g, i));
        ASSERT_FALSE(b.empty()) << i;
        lowest.push_back(b.y1 - static_cast<int>(cell(g, i).y));
    }
    auto [lo, hi] = std::minmax_element(lowest.begin(), lowest.end());
    EXPECT_LE(*hi - *lo, 1);
    // The feet point of the frame is at the bottom of the frog's box.
    double feet_row = -art::FROG_DRAW_RECT.y * g.cell_h / art::FROG_DRAW_RECT.h;
    EXPECT_NEAR(*lo, feet_row, 2);
}

TEST(ForgeFrog, OpenMouthFramesDifferFromTheirTwinsOnlyAtTheMouth) {
    const auto& g = art::FROG_FRAMES;
    const Image& img = load(*g.picture);
    ASSERT_FALSE(img.px.empty());
    const double k = g.cell_w / art::FROG_DRAW_RECT.w;
    // The mouth in cell pixels, with room for the lips and the jaw, and above it for the lift
    // and pitch of the airborne frames.
    double mx = (art::FROG_MOUTH_OPEN.x - art::FROG_DRAW_RECT.x) * k;
    double my = (art::FROG_MOUTH_OPEN.y - art::FROG_DRAW_RECT.y) * k;
    for (int i = 0; i < art::FROG_OPEN_OFFSET; ++i) {
        Box d = cell_difference(img, g, i, i + art::FROG_OPEN_OFFSET);
        ASSERT_FALSE(d.empty()) << "frame " << i << " shows no open mouth";
        EXPECT_GE(d.x0, mx - 30 * k) << i;
        EXPECT_LE(d.x1, mx + 16 * k) << i;
        EXPECT_GE(d.y0, my - 22 * k) << i;
        EXPECT_LE(d.y1, my + 12 * k) << i;
    }
}

TEST(ForgeFrog, BlinkChangesOnlyTheEyes) {
    const auto& g = art::FROG_FRAMES;
    const Image& img = load(*g.picture);
    ASSERT_FALSE(img.px.empty());
    const double k = g.cell_w / art::FROG_DRAW_RECT.w;
    Box d = cell_difference(img, g, 0, 42);
    ASSERT_FALSE(d.empty());
    // Everything that changes lies in the upper part of the head.
    EXPECT_LE(d.y1, (-40 - art::FROG_DRAW_RECT.y) * k);
}

// A cycle loops when its last frame leads into its first as smoothly as any step inside it.
void expect_loop(const art::CellGrid& g, int first, int last) {
    const Image& img = load(*g.picture);
    ASSERT_FALSE(img.px.empty());
    double biggest = 0, wrap = 0;
    for (int i = first; i < last; ++i) {
        double m = 0;
        cell_difference(img, g, i, i + 1, &m);
        EXPECT_GT(m, 0) << "frames " << i << " and " << i + 1 << " are the same";
        biggest = std::max(biggest, m);
    }
    cell_difference(img, g, last, first, &wrap);
    EXPECT_LE(wrap, 1.5 * biggest);
}

TEST(ForgeFrog, WalkCycleLoops) { expect_loop(art::FROG_FRAMES, 1, 12); }

TEST(ForgeSnail, CrawlCellsLoop) { expect_loop(art::SNAIL_CELLS, 0, 7); }

TEST(ForgeMoonfin, FaceCelsOpenTheMouthInEvenSteps) {
    const auto& g = art::MOONFIN_FACE_CELS;
    const Image& img = load(*g.picture);
    ASSERT_FALSE(img.px.empty());
    std::vector<long> changed;
    for (int i = 1; i < 8; ++i) {
        long n = 0;
        Rect a = cell(g, 0), b = cell(g, i);
        for (int y = 0; y < g.cell_h; ++y)
            for (int x = 0; x < g.cell_w; ++x)
                if (channel_diff(img.at(static_cast<int>(a.x) + x, static_cast<int>(a.y) + y),
                                 img.at(static_cast<int>(b.x) + x, static_cast<int>(b.y) + y)) > 24)
                    ++n;
        changed.push_back(n);
    }
    for (size_t i = 1; i < changed.size(); ++i) EXPECT_GT(changed[i], changed[i - 1]) << i;
    // Even steps: no step opens more than three times the mean step.
    double mean = static_cast<double>(changed.back()) / 7;
    long previous = 0;
    for (long n : changed) {
        EXPECT_LE(n - previous, 3 * mean);
        previous = n;
    }
}

}  // namespace
