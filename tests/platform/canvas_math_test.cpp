/*
 * Pins the arithmetic between window pixels and canvas units: the canvas holds at least 1280x800
 * units, the tighter dimension sets the scale, and the roomier one gains extra units.
 */
#include <gtest/gtest.h>

#include "platform/canvas_math.h"

namespace yw {
namespace {

struct ExpandCase {
    Vec2 window;
    Vec2 canvas;
    Vec2 offset;
    double scale;
};

TEST(CanvasMath, ExpandKeepsTheDesignFrameInTheLimitingDimension) {
    // For 2844x1600, 1600/800 = 2 is below 2844/1280 = 2.22, so the scale is 2, the canvas
    // 1422x800 and the offset (1422 - 1280)/2 = 71.
    const ExpandCase cases[] = {
        {{1280, 800}, {1280, 800}, {0, 0}, 1.0},
        {{1422, 800}, {1422, 800}, {71, 0}, 1.0},
        {{1280, 1000}, {1280, 1000}, {0, 100}, 1.0},
        {{2560, 1600}, {1280, 800}, {0, 0}, 2.0},
        {{640, 400}, {1280, 800}, {0, 0}, 0.5},
        {{2844, 1600}, {1422, 800}, {71, 0}, 2.0},
    };
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        EXPECT_DOUBLE_EQ(canvas_scale_for(c.window), c.scale);
        Vec2 canvas = canvas_size_for(c.window);
        EXPECT_DOUBLE_EQ(canvas.x, c.canvas.x);
        EXPECT_DOUBLE_EQ(canvas.y, c.canvas.y);
        // Takes canvas units, not window pixels: passing 2844 instead of 1422 would not give 71.
        Vec2 offset = ui_center_offset(canvas);
        EXPECT_DOUBLE_EQ(offset.x, c.offset.x);
        EXPECT_DOUBLE_EQ(offset.y, c.offset.y);
    }
}

TEST(CanvasMath, WorkshopFrameIsNotCentred) {
    // The same canvas gives 71 when centred, so the zero here comes from the flag.
    EXPECT_EQ(ui_center_offset({1422, 800}, false), Vec2(0, 0));
}

TEST(CanvasMath, WindowAndCanvasPointsMapBothWays) {
    Vec2 window{2560, 1600};
    EXPECT_EQ(window_to_canvas({1000, 500}, window), Vec2(500, 250));
    EXPECT_EQ(canvas_to_window({500, 250}, window), Vec2(1000, 500));
}

TEST(CanvasMath, ZeroSizedWindowStillHasAUsableScale) {
    // A zero scale could not be divided by when mapping window points back to the canvas.
    EXPECT_GT(canvas_scale_for({0, 0}), 0.0);
    Vec2 canvas = canvas_size_for({0, 0});
    EXPECT_GT(canvas.x, 0.0);
    EXPECT_GT(canvas.y, 0.0);
}

}  // namespace
}  // namespace yw
