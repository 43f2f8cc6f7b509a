// Checks on the story's pictures the forge wrote into assets/: each sheet holds its pages in
// cells the page player cuts with its margin, every page is a painted scene (opaque, not a flat
// field), the pages painted again stand on pictures of their own, and no two pages of the book
// are alike.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/story_chapters.h"

namespace {

using namespace yw;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // premultiplied ARGB
    uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Picture load(std::string_view path) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(std::string(path).c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        p.w = cairo_image_surface_get_width(s);
        p.h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        p.px.resize(static_cast<size_t>(p.w) * p.h);
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                p.px[static_cast<size_t>(y) * p.w + x] =
                    reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
    }
    cairo_surface_destroy(s);
    return p;
}

// A page shrunk to a small grid of mean colours, enough to tell two scenes apart.
struct Thumb {
    static constexpr int W = 48, H = 32;
    double rgb[W * H][3] = {};
    double min_alpha = 255;
    double spread = 0;  // standard deviation of brightness over the grid
};

Thumb thumb(const Picture& p, Rect r) {
    Thumb t;
    std::vector<double> n(Thumb::W * Thumb::H, 0);
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
            const uint32_t v = p.at(x, y);
            t.min_alpha = std::min<double>(t.min_alpha, v >> 24);
            const int gx = static_cast<int>((x - r.x) * Thumb::W / r.w);
            const int gy = static_cast<int>((y - r.y) * Thumb::H / r.h);
            const int i = gy * Thumb::W + gx;
            for (int c = 0; c < 3; ++c) t.rgb[i][c] += (v >> (16 - 8 * c)) & 0xff;
            n[static_cast<size_t>(i)] += 1;
        }
    double sum = 0, sum2 = 0;
    for (int i = 0; i < Thumb::W * Thumb::H; ++i) {
        for (double& c : t.rgb[i]) c /= std::max(1.0, n[static_cast<size_t>(i)]);
        const double l = (t.rgb[i][0] + t.rgb[i][1] + t.rgb[i][2]) / 3;
        sum += l;
        sum2 += l * l;
    }
    const double count = Thumb::W * Thumb::H;
    t.spread = std::sqrt(std::max(0.0, sum2 / count - (sum / count) * (sum / count)));
    return t;
}

double difference(const Thumb& a, const Thumb& b) {
    double d = 0;
    for (int i = 0; i < Thumb::W * Thumb::H; ++i)
        for (int c = 0; c < 3; ++c) d += std::abs(a.rgb[i][c] - b.rgb[i][c]);
    return d / (Thumb::W * Thumb::H * 3);
}

struct Page {
    std::string name;
    Thumb look;
};

// Every page of the book in order, each from the picture the page player shows.
std::vector<Page> the_book() {
    std::vector<Page> pages;
    auto read = [&](const story::Chapter& ch, const std::string& name) {
        const Picture sheet = load(ch.image);
        EXPECT_EQ(sheet.w, ch.columns * 1210) << ch.image;
        EXPECT_EQ(sheet.h, ch.rows * 810) << ch.image;
        if (sheet.px.empty()) return;
        for (int p = 0; p < ch.page_count(); ++p) {
            const std::string page_name = name + " page " + std::to_string(p + 1);
            const std::string_view own = ch.page_image(p);
            if (own.empty()) {
                const Rect cell = story::page_cell(ch, p, sheet.w, sheet.h);
                EXPECT_EQ(cell.w, 1200) << page_name;
                EXPECT_EQ(cell.h, 800) << page_name;
                pages.push_back({page_name, thumb(sheet, cell)});
                continue;
            }
            const Picture alone = load(own);
            EXPECT_EQ(alone.w, 1200) << own;
            EXPECT_EQ(alone.h, 800) << own;
            if (!alone.px.empty()) pages.push_back({page_name, thumb(alone, {0, 0, 1200, 800})});
        }
    };
    read(story::OPENING, "opening");
    for (const auto& ch : story::CHAPTERS) read(ch, std::string(ch.id));
    return pages;
}

TEST(StoryPictures, EveryPageOfTheBookIsAPaintedSceneAtItsPlace) {
    const std::vector<Page> pages = the_book();
    ASSERT_EQ(pages.size(), 36u);
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        // Opaque to the edge of its cut: the frame shows no hole and no neighbour's paint.
        EXPECT_EQ(p.look.min_alpha, 255);
        // A scene, not a field of one colour.
        EXPECT_GT(p.look.spread, 12);
    }
}

TEST(StoryPictures, NoTwoPagesOfTheBookAreAlike) {
    const std::vector<Page> pages = the_book();
    for (size_t i = 0; i < pages.size(); ++i)
        for (size_t j = i + 1; j < pages.size(); ++j)
            EXPECT_GT(difference(pages[i].look, pages[j].look), 8) << pages[i].name << " and " << pages[j].name;
}

}  // namespace
