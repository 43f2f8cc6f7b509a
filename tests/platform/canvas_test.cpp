/*
 * Draws on a Canvas that has no device behind it and reads back the batches it recorded. A batch
 * is a DrawCommand holding its vertices and its clip, kept in a list for its layer, so the tests
 * check layer order, batch counts and single corners in that data. The fixture is built anew for
 * each test, so layers, clips and blend modes do not leak from one to the next. Text and screen
 * copies use a NullPlatform's own canvas instead, and the triangulation test at the end needs no
 * canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/null_platform.h"
#include "platform/triangulate.h"

namespace yw {
namespace {

class CanvasTest : public testing::Test {
protected:
    CanvasTest() : fonts_(approximate_metrics(), nullptr), canvas_(fonts_, {1280, 800}, 1.0) {}

    // Two textures that are never drawn on a device; only their identity and size matter.
    struct Fake : Texture {
        explicit Fake(Vec2 size) : Texture(TextureKind::Picture, size, "fake") {}
    };

    // A layer has an entry once something is drawn on it, and at() adds none, so draw first and
    // then look.
    const std::vector<DrawCommand>& layer(int n) { return canvas_.layers().at(n); }

    // Declared before canvas_ because members are built in this order and the canvas is
    // constructed with these fonts.
    FontSystem fonts_;
    Canvas canvas_;
    Fake a_{{64, 32}};
    Fake b_{{16, 16}};
};

TEST_F(CanvasTest, ConsecutiveDrawsWithTheSameStateShareOneDrawCall) {
    for (int i = 0; i < 100; ++i) canvas_.draw_texture(&a_, {i * 1.0, 0.0});
    EXPECT_EQ(canvas_.draw_calls(), 1);
    // A picture is two triangles of three vertices each, with no sharing of corners: 100 pictures
    // give 600.
    EXPECT_EQ(canvas_.vertex_count(), 600u);
}

TEST_F(CanvasTest, EachChangeOfTextureMaterialBlendOrClipStartsABatch) {
    canvas_.draw_texture(&a_, {0, 0});
    canvas_.draw_texture(&b_, {0, 0});
    // Going back to the first texture does not rejoin its earlier batch. A draw can join the last
    // batch alone, or the second picture would no longer lie between the other two.
    canvas_.draw_texture(&a_, {0, 0});
    EXPECT_EQ(canvas_.draw_calls(), 3);
    canvas_.clear();

    canvas_.draw_rect({0, 0, 10, 10}, WHITE);
    canvas_.set_blend(BlendMode::Add);
    canvas_.draw_rect({0, 0, 10, 10}, WHITE);
    canvas_.set_material(make_material("night_replay"));
    canvas_.draw_rect({0, 0, 10, 10}, WHITE);
    canvas_.push_clip({0, 0, 5, 5});
    canvas_.draw_rect({0, 0, 10, 10}, WHITE);
    // The circle is a different shape under the same blend, material and clip, so it joins the
    // rect before it: four states, four batches, from five draws.
    canvas_.draw_circle({3, 3}, 2, WHITE);
    EXPECT_EQ(canvas_.draw_calls(), 4);
}

TEST_F(CanvasTest, LayersAreKeptApartAndInOrder) {
    canvas_.set_layer(LAYER_UI);
    canvas_.draw_rect({0, 0, 1, 1}, WHITE);
    canvas_.set_layer(-16);
    canvas_.draw_rect({0, 0, 1, 1}, WHITE);
    // Coming back to a layer goes on with its own list, so the draw on layer -16 in between does
    // not split the UI batch.
    canvas_.set_layer(LAYER_UI);
    canvas_.draw_rect({0, 0, 1, 1}, WHITE);
    canvas_.set_layer(500);  // clamped to the top layer
    EXPECT_EQ(canvas_.layer(), LAYER_MAX);
    std::vector<int> order;
    for (const auto& [n, list] : canvas_.layers()) order.push_back(n);
    // Layers come out in ascending order whatever order they were drawn in. The top layer was
    // selected but never drawn on, so it is not listed.
    EXPECT_EQ(order, (std::vector<int>{-16, LAYER_UI}));
    EXPECT_EQ(layer(LAYER_UI).size(), 1u);  // the two UI rects batch together
}

TEST_F(CanvasTest, TransformsAndTheCanvasScaleMapToRealPixels) {
    canvas_.resize({1280, 800}, 2.0);
    {
        // The right-hand transform applies first: x = 4 is scaled to 6, moved to 16 and then
        // doubled by the canvas scale to 32. With the factors swapped, the translation would be
        // scaled as well.
        TransformScope camera(canvas_, Transform::translation({10, 20}) * Transform::scaling(1.5));
        canvas_.draw_rect({4, 4, 2, 2}, WHITE);
    }
    canvas_.pop_transform();  // one pop too many keeps the canvas's own transform
    canvas_.draw_rect({4, 4, 2, 2}, WHITE);
    const auto& v = layer(0).front().vertices;
    // Both rects share one batch although their transforms differ, since vertices are stored
    // already transformed. The second rect therefore starts at vertex 6, where 4 * 2 = 8 shows
    // that the camera is gone.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0].x, (10 + 4 * 1.5) * 2);
    EXPECT_FLOAT_EQ(v[0].y, (20 + 4 * 1.5) * 2);
    EXPECT_FLOAT_EQ(v[6].x, 8.0f);
    EXPECT_FLOAT_EQ(canvas_.raster_scale(), 2.0);
}

TEST_F(CanvasTest, TextureRegionsCarryTexturePixelsAndTint) {
    canvas_.draw_texture_region(&a_, {0, 0, 10, 10}, {8, 4, 16, 8}, Color(1, 0, 0, 0.5));
    const DrawVertex& v = layer(0).front().vertices[2];  // bottom-right corner
    // Texture coordinates are in pixels of the texture, not from 0 to 1: the region's far corner
    // is 8 + 16 = 24 across and 4 + 8 = 12 down.
    EXPECT_FLOAT_EQ(v.u, 24.0f);
    EXPECT_FLOAT_EQ(v.v, 12.0f);
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
    // Half of 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(v.a, 128);
}

TEST_F(CanvasTest, ClipsNestByIntersectionInRealPixels) {
    canvas_.resize({1280, 800}, 2.0);
    canvas_.push_clip({10, 10, 100, 100});
    canvas_.push_clip({50, 0, 100, 30});
    canvas_.draw_rect({0, 0, 1, 1}, WHITE);
    // The command took its clip when the rect was drawn, so popping both clips afterwards must not
    // change it.
    canvas_.pop_clip();
    canvas_.pop_clip();
    const ClipRect& clip = layer(0).front().clip;
    EXPECT_TRUE(clip.active);
    // In canvas pixels the clips overlap from 50 to 110 across and from 10 to 30 down. Doubled,
    // that is x 100, y 20, width 120 and height 40.
    EXPECT_EQ(clip.x, 100);
    EXPECT_EQ(clip.y, 20);
    EXPECT_EQ(clip.w, 120);
    EXPECT_EQ(clip.h, 40);
}

TEST_F(CanvasTest, ShapesProduceWholeTriangles) {
    const Vec2 zigzag[] = {{0, 0}, {10, 0}, {20, 10}, {30, 0}};
    canvas_.draw_line({0, 0}, {10, 0}, WHITE, 2.0);
    canvas_.draw_polyline(zigzag, WHITE, 3.0);
    canvas_.draw_arc({50, 50}, 20, 0, 3.14, WHITE, 1.0);
    canvas_.draw_circle({50, 50}, 20, WHITE);
    canvas_.draw_rect_outline({0, 0, 40, 40}, WHITE, 2.0);
    BoxStyle box;
    box.corner_radius = 12;
    box.border = BLACK;
    box.border_width = 2;
    box.shadow = BLACK.with_alpha(0.3);
    box.shadow_size = 8;
    canvas_.draw_box({100, 100, 200, 80}, box);
    // Colour is stored in each vertex, so white lines and a box with a black border and shadow
    // still fit in one batch.
    EXPECT_EQ(canvas_.draw_calls(), 1);
    EXPECT_GT(canvas_.vertex_count(), 0u);
    // Vertices are read in threes, so one too many or too few from any shape would shift each
    // triangle after it in the batch.
    EXPECT_EQ(canvas_.vertex_count() % 3, 0u);
}

TEST_F(CanvasTest, LinesCoverTheirWidthInCanvasPixelsWithSoftEdges) {
    // The solid core and the ramps on either side (one real pixel each) together cover exactly
    // the line's width: a pixel half inside the line is half covered. A line thinner than a
    // pixel fades instead of shrinking.
    struct Case {
        double scale, width;
        float solid, whole;  // real pixels across: solid core, core and ramps
        int alpha;           // the core's alpha
    };
    // A width of 4 at scale 2 is 8 real pixels: the core loses half a pixel on each side (7) and
    // the ramps reach half a pixel beyond (9). A width of 0.5 has no core, just two ramps of one
    // pixel, and peaks at 0.5 * 255, rounded to 128.
    for (const Case c : {Case{2.0, 4.0, 7.0f, 9.0f, 255}, Case{1.0, 0.5, 0.0f, 2.0f, 128}}) {
        // Without this, front() in the second round would still be the first case's line.
        canvas_.clear();
        canvas_.resize({1280, 800}, c.scale);
        canvas_.draw_line({0, 10}, {100, 10}, WHITE, c.width);
        float top = 1e9f, bottom = -1e9f, solid_top = 1e9f, solid_bottom = -1e9f;
        int alpha = 0;
        for (const DrawVertex& p : layer(0).front().vertices) {
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
            alpha = std::max(alpha, int(p.a));
            if (p.a == 255) {
                solid_top = std::min(solid_top, p.y);
                solid_bottom = std::max(solid_bottom, p.y);
            }
        }
        EXPECT_FLOAT_EQ(bottom - top, c.whole);
        // The thin line has no vertex at full alpha, so its solid bounds keep their starting
        // values and their difference means nothing.
        if (c.solid > 0) {
            EXPECT_FLOAT_EQ(solid_bottom - solid_top, c.solid);
        }
        EXPECT_EQ(alpha, c.alpha);
    }
}

TEST_F(CanvasTest, FlatShapesFadeOutOverOneRealPixelAtTheirEdge) {
    // A circle of radius 10 at scale 2: solid up to 19.5 real pixels from the centre, clear from
    // 20.5 on. Pictures keep their hard quads (their edges are in the picture).
    canvas_.resize({1280, 800}, 2.0);
    canvas_.draw_circle({50, 50}, 10, WHITE);
    double solid = 0, clear = 0;
    for (const DrawVertex& p : layer(0).front().vertices) {
        // The centre (50, 50) lies at (100, 100) in real pixels, and the radius of 10 becomes 20,
        // with the ramp half a pixel to each side of it.
        const double r = std::hypot(p.x - 100.0, p.y - 100.0);
        if (p.a == 255 && r > 1.0) solid = std::max(solid, r);
        if (p.a == 0) clear = std::max(clear, r);
    }
    EXPECT_NEAR(solid, 19.5, 0.05);
    EXPECT_NEAR(clear, 20.5, 0.05);
    canvas_.clear();
    canvas_.draw_texture(&a_, {0, 0});
    EXPECT_EQ(canvas_.vertex_count(), 6u);
}

TEST_F(CanvasTest, MeshIndicesOutsideTheVerticesAreSkipped) {
    const MeshVertex verts[] = {{{0, 0}, WHITE, {}}, {{1, 0}, WHITE, {}}, {{0, 1}, WHITE, {}}};
    // The second triangle names vertex 7 where there are three. The whole triangle is dropped, not
    // just the bad index, which keeps the count a multiple of three.
    const int indices[] = {0, 1, 2, 0, 1, 7};
    canvas_.draw_mesh(verts, indices);
    EXPECT_EQ(canvas_.vertex_count(), 3u);
}

TEST_F(CanvasTest, TextMakesOneBatchPerGlyphPage) {
    NullPlatform platform;
    Canvas& canvas = platform.canvas();
    TextStyle style;
    style.size = 20;
    TextLayout layout = canvas.draw_text({10, 10}, "萤苇 frog", style);
    EXPECT_EQ(canvas.draw_calls(), 1);
    EXPECT_EQ(canvas.vertex_count(), 6u * 6u);  // the space draws nothing
    EXPECT_EQ(layout.lines.size(), 1u);
}

TEST_F(CanvasTest, ScreenCopiesSitBetweenBatches) {
    NullPlatform platform;
    ScreenCopy* copy = platform.create_screen_copy();
    Canvas& canvas = platform.canvas();
    canvas.draw_rect({0, 0, 10, 10}, WHITE);
    canvas.copy_screen(copy, {0, 0, 100, 100});
    canvas.draw_rect({0, 0, 10, 10}, WHITE);
    EXPECT_EQ(canvas.draw_calls(), 2);
    const auto& list = canvas.layers().at(0);
    // The copy takes a place in the list without counting as a draw call. It also keeps the two
    // rects apart, although their state is the same, because the second must not show up in the
    // copy.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].copy, copy);
    EXPECT_EQ(list[1].copy_rect.w, 100);
}

// Adds up the triangles' areas, taking each one as positive so that winding does not matter. An
// overlap makes the sum too large and a gap makes it too small. Writing the bound as i + 2 also
// copes with an empty list, where size() - 2 would wrap around.
double triangles_area(std::span<const Vec2> pts, const std::vector<int>& tris) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = pts[tris[i]], b = pts[tris[i + 1]], c = pts[tris[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5;
    }
    return area;
}

TEST(Triangulate, CoversThePolygonExactlyOnce) {
    struct Case {
        std::vector<Vec2> points;
        double area;
    };
    // The U is a square of 30 by 30 less a notch of 10 by 20: 900 - 200 = 700. The points on one
    // line may give flat triangles or none, since both add up to 0.
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},                            // convex
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100},                            // other winding
        {{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}, 700},  // a U
        {{{0, 0}, {10, 0}, {20, 0}}, 0},                                        // no area
    };
    for (const Case& c : cases) {
        std::vector<int> tris = triangulate_polygon(c.points);
        EXPECT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(triangles_area(c.points, tris), c.area, 1e-9);
    }
}

}  // namespace
}  // namespace yw
