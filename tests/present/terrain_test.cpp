#include <gtest/gtest.h>

#include "core/level_builders.h"
#include "present/fixtures.h"
#include "present/night_ground_cache.h"
#include "present/night_terrain.h"
#include "platform/font_system.h"
#include "platform/texture.h"

#include <algorithm>
#include <array>

namespace yw::present {
namespace {

using testing::solid;

TEST(Terrain, TwoTouchingTilesShareOneOutline) {
    const std::vector<Tile> tiles{solid(0, 500, 200, 100), solid(200, 500, 200, 100)};
    const auto edges = NightTerrain::boundaries(tiles);
    // One merged top, one merged bottom, and only the outer left and right sides.
    ASSERT_EQ(edges.size(), 4u);
    int shared = 0;
    for (const BoundaryEdge& e : edges) {
        if ((e.side == Side::left || e.side == Side::right) && e.axis == 200.0) ++shared;
        if (e.side == Side::top) {
            EXPECT_EQ(e.span, (Span{0, 400}));
            EXPECT_EQ(e.moss_width, 22.0);
        }
    }
    EXPECT_EQ(shared, 0);
    NightTerrain renderer;
    const PreparedGround& g = renderer.prepare(tiles);
    EXPECT_EQ(g.moss.meshes.size(), 1u);  // one closed loop
}

TEST(Terrain, ExposedSpansSplitAroundANeighbour) {
    const std::vector<Tile> tiles{solid(0, 500, 400, 100), solid(150, 440, 50, 60)};
    const auto spans = NightTerrain::exposed_spans(tiles[0], tiles, Side::top);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0], (Span{0, 150}));
    EXPECT_EQ(spans[1], (Span{200, 400}));
}

TEST(Terrain, FreeStandingPostIsAColumn) {
    const std::vector<Tile> free{solid(0, 600, 1000, 100), solid(400, 300, 30, 120)};
    NightTerrain renderer;
    EXPECT_TRUE(NightTerrain::is_post(free[1], free));
    const PreparedGround& g = renderer.prepare(free);
    ASSERT_EQ(g.posts.size(), 1u);
    EXPECT_FALSE(g.pillars.vertices.empty());
    // The post's own four sides carry no moss: the only visible loop is the ground's.
    EXPECT_EQ(g.moss.meshes.size(), 1u);
    for (const Fill& f : g.fills)
        for (Vec2 p : f.polygon) EXPECT_FALSE(p.x > 400 && p.x < 430 && p.y < 420);

    const std::vector<Tile> touching{solid(0, 600, 1000, 100), solid(400, 480, 20, 120)};
    EXPECT_FALSE(NightTerrain::is_post(touching[1], touching));
    // A slim wall gets slim moss: 0.55 × 20 on its sides.
    NightTerrain other;
    int walls = 0;
    for (const BoundaryEdge& e : other.prepare(touching).edges)
        if (e.side == Side::left && e.axis == 400.0) {
            EXPECT_NEAR(e.moss_width, 11.0, 1e-9);
            ++walls;
        }
    EXPECT_EQ(walls, 1);
}

TEST(Terrain, PostPiecesMirrorEverySecondBody) {
    const auto pieces = NightTerrain::post_pieces({0, 0, 26.5, 400}, true, true);
    const double scale = 26.5 / 265.0;
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_NEAR(pieces.front().dest.h, 180 * scale, 1e-9);
    EXPECT_NEAR(pieces.back().dest.h, 140 * scale, 1e-9);
    EXPECT_FALSE(pieces[1].mirrored);
    EXPECT_TRUE(pieces[2].mirrored);
    // The mirrored piece is cut from the body's lower end.
    EXPECT_NEAR(pieces[2].source.bottom(), 94 + 180 + 1270, 1e-9);
}

TEST(Terrain, ShoreGroundStretchesOnlyNearTheViewEdge) {
    const Rect bounds{40, 180, 1200, 530};
    const Rect view = NightTerrain::view_rect(bounds);
    ASSERT_DOUBLE_EQ(view.x, 0.0);
    ASSERT_DOUBLE_EQ(view.right(), 1280.0);
    struct Case {
        double inside;  // how far inside the view's right edge the ground ends
        double right;   // the drawn right edge
    };
    for (const Case c : {Case{50, 1280 + 24}, Case{100, 1180}}) {
        const std::vector<Tile> tiles{solid(200, 600, 1280 - c.inside - 200, 110)};
        const auto visual = NightTerrain::visual_tiles(tiles, bounds);
        EXPECT_DOUBLE_EQ(visual[0].rect.right(), c.right) << c.inside;
        EXPECT_DOUBLE_EQ(visual[0].rect.x, 200.0);
        EXPECT_DOUBLE_EQ(visual[0].rect.bottom(), 800.0 + 24.0);  // a shore: down past the view
    }
}

// A view that looks away from the level (the workshop's canvas pans anywhere) leaves the
// ground as it is: the run-off to the view's edges never shrinks a tile or turns it over.
TEST(Terrain, RunOffNeverShrinksGroundForAViewElsewhere) {
    const Rect bounds{40, 180, 1200, 530};
    const std::vector<Tile> tiles{solid(40, 640, 1200, 40)};
    for (const Rect view : {Rect{-3000, 0, 800, 500}, Rect{3000, 0, 800, 500}, Rect{600, 300, 100, 80}}) {
        const Rect r = NightTerrain::visual_tiles(tiles, bounds, view)[0].rect;
        EXPECT_LE(r.x, 40.0) << view.x;
        EXPECT_GE(r.right(), 1240.0) << view.x;
    }
}

TEST(Terrain, BeamJoinsAndCaps) {
    // A plank resting on a wall at its left end; a free right end.
    const Tile wall = solid(0, 400, 100, 300);
    const Tile plank = levels::plank("p", 100, 450, 300);
    const std::vector<Tile> tiles{wall, plank};
    const auto b = NightTerrain::beam_layout(tiles[1], tiles);
    EXPECT_TRUE(b.joined_start);
    EXPECT_FALSE(b.joined_end);
    EXPECT_DOUBLE_EQ(b.drawn.x, 96.0);  // tucked 4 into the wall
    EXPECT_DOUBLE_EQ(b.drawn.right(), 400.0);
    // No cap at the joined end; a wood cap of 32 source columns at the free one.
    const double scale = 18.0 / 139.0;
    EXPECT_NEAR(b.pieces.front().source.x, 67 + 32, 1e-9);
    EXPECT_NEAR(b.pieces.back().dest.w, 32 * scale, 1e-9);
    EXPECT_NEAR(b.pieces.back().source.right(), 67 + 2039, 1e-9);
    // Copies of the middle alternate, mirrored ones cut from the far end.
    EXPECT_FALSE(b.pieces[0].mirrored);
    ASSERT_GT(b.pieces.size(), 2u);

    // A thin stone platform 32 high is drawn 12 high.
    const std::vector<Tile> stone{levels::platform(100, 300, 400)};
    EXPECT_DOUBLE_EQ(NightTerrain::beam_layout(stone[0], stone).drawn.h, 12.0);
    // A tall wooden tile lies along y.
    const std::vector<Tile> post{levels::wood("w", 100, 300, 120)};
    const auto v = NightTerrain::beam_layout(post[0], post);
    EXPECT_TRUE(v.vertical);
    EXPECT_DOUBLE_EQ(v.drawn.h, 120.0);
}

TEST(Terrain, WoodFractureInVertexColours) {
    struct Case {
        int hp;
        double red;  // 0: drawn plain (white)
    };
    for (const Case c : {Case{3, 0.0}, Case{2, 3.5}, Case{1, 4.0}}) {
        Tile plank = levels::plank("p", 100, 450, 300);
        plank.hp = c.hp;
        NightTerrain renderer;
        const PreparedGround& g = renderer.prepare({plank});
        ASSERT_EQ(g.beam_runs.size(), 1u);
        const auto& v = g.beam_runs[0].vertices;
        ASSERT_FALSE(v.empty());
        if (c.red == 0.0) {
            EXPECT_EQ(v[0].color, WHITE);
            continue;
        }
        EXPECT_DOUBLE_EQ(v[0].color.r, c.red) << c.hp;
        // (along / (12 × thickness), across / thickness) from the tile's own corner.
        EXPECT_DOUBLE_EQ(v[0].color.g, 0.0);
        EXPECT_DOUBLE_EQ(v[0].color.b, 0.0);
        EXPECT_DOUBLE_EQ(v[2].color.b, 1.0);
    }
    Tile gone = levels::plank("p", 100, 450, 300);
    gone.hp = 0;
    NightTerrain renderer;
    EXPECT_TRUE(renderer.prepare({gone}).beam_runs.empty());
}

TEST(Terrain, ChangingOneTileRebuilds) {
    std::vector<Tile> tiles{solid(0, 500, 400, 100), levels::plank("p", 400, 450, 200)};
    NightTerrain renderer;
    renderer.prepare(tiles);
    renderer.prepare(tiles);
    EXPECT_EQ(renderer.prepares, 1);
    tiles[1].hp = 2;
    renderer.prepare(tiles);
    EXPECT_EQ(renderer.prepares, 2);
}

TEST(Terrain, StoneCellsMirrorSoNeighboursMeet) {
    const auto fills = NightTerrain::cut_into_cells({{300, 0}, {340, 0}, {340, 10}, {300, 10}});
    ASSERT_EQ(fills.size(), 2u);
    // Both sides of x = 320 sample the same column of the picture.
    for (const Fill& f : fills)
        for (std::size_t i = 0; i < f.polygon.size(); ++i)
            if (f.polygon[i].x == 320.0) { EXPECT_DOUBLE_EQ(f.uv[i].x, 1.0); }
}

}  // namespace
}  // namespace yw::present

namespace yw::present {
namespace {

struct Picture : Texture {
    explicit Picture(bool opaque) : Texture(TextureKind::Picture, {64, 64}, "picture") { set_opaque(opaque); }
};

bool operator==(const ClipRect& a, const std::array<int, 4>& b) {
    return a.x == b[0] && a.y == b[1] && a.w == b[2] && a.h == b[3];
}

TEST(GroundCover, ShowsTheGroundOnlyWhereItIsAndSkipsBlendingWhereItIsOpaque) {
    FontSystem fonts(approximate_metrics(), nullptr);
    Canvas canvas(fonts, {70, 64}, 1.0);
    const Picture stone(true), moss(false);
    // Opaque stone over two whole 16-pixel cells and part of the cells around them; a moss
    // picture (with transparency) over one cell further off; a transparent vertex colour on
    // stone is no cover either.
    canvas.draw_texture_rect(&stone, {0, 0, 40, 24});
    canvas.draw_texture_rect(&moss, {50, 50, 4, 4});
    canvas.draw_texture_rect(&stone, {0, 40, 8, 20}, WHITE.with_alpha(0.5));
    const GroundCover cover = ground_cover(canvas, 16);
    ASSERT_EQ(cover.solid.size(), 1u);
    EXPECT_TRUE(cover.solid[0] == (std::array<int, 4>{0, 0, 32, 16}));
    // Blended: the rest of the stone's cells, the moss's cell (cut at the picture's edge) and
    // the faded stone's.
    std::vector<std::array<int, 4>> blended;
    for (const ClipRect& r : cover.blended) blended.push_back({r.x, r.y, r.w, r.h});
    std::sort(blended.begin(), blended.end());
    EXPECT_EQ(blended, (std::vector<std::array<int, 4>>{
                           {0, 16, 48, 16}, {0, 32, 16, 32}, {32, 0, 16, 16}, {48, 48, 16, 16}}));
}

}  // namespace
}  // namespace yw::present
