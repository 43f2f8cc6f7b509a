// Laying out the stage's layers on the canvas. Every layer is drawn only where it has pixels:
// the tree planes, the clouds and the near frame as runs of their covered cells, the water from
// just above its surface down, shadows and lights as small quads.

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "present/night_stage.h"
#include "present/night_stage_programs.h"
#include "present/screen_cover.h"

namespace yw::present {

namespace {

// A quad whose texture coordinates are canvas fractions: the effect programs read where they
// are from them, in the window as in the half-size picture of the far layers.
void fraction_quad(std::vector<MeshVertex>& out, const Rect& r, Vec2 view, Color color = WHITE) {
    const Vec2 q[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
    for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({q[k], color, {q[k].x / view.x, q[k].y / view.y}});
}

// The light round the moon: a disc close to it (its glow) and, beyond, a fan opening toward
// the lower left (the shafts), on rays at the same angles so that the two meet corner to corner.
void append_moonlight_fan(std::vector<MeshVertex>& out, Vec2 light, Vec2 view) {
    constexpr int SEGMENTS = 120;
    constexpr double HALO = 280.0, REACH = 760.0, OPENING = 1.45;
    const double middle = std::atan2(1.0, -0.62);
    const double scale = view.y / 800.0;
    const double rings[] = {0.0, 70.0, 160.0, HALO, 440.0, REACH};
    auto at = [&](int segment, double radius) {
        const double a = 2.0 * PI * segment / SEGMENTS;
        return light + Vec2{std::cos(a), std::sin(a)} * (radius * scale);
    };
    for (int s = 0; s < SEGMENTS; ++s) {
        double off = std::remainder(2.0 * PI * (s + 0.5) / SEGMENTS - middle, 2.0 * PI);
        const bool in_fan = std::abs(off) < OPENING;
        for (int r = 0; r + 1 < 6; ++r) {
            if (rings[r] >= HALO && !in_fan) break;
            const Vec2 q[4] = {at(s, rings[r]), at(s + 1, rings[r]), at(s + 1, rings[r + 1]), at(s, rings[r + 1])};
            for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({q[k], WHITE, {q[k].x / view.x, q[k].y / view.y}});
        }
    }
}

constexpr Color WATER_PLAIN{0.07, 0.19, 0.25, 0.82};
constexpr Color NIGHT_PLAIN{0.043, 0.114, 0.165, 1.0};

}  // namespace

void NightStage::skip_layer(int layer, bool skip) {
    std::erase(skipped_, layer);
    if (skip) skipped_.push_back(layer);
}

bool NightStage::shows(int layer) const {
    return std::find(skipped_.begin(), skipped_.end(), layer) == skipped_.end();
}

void NightStage::draw(Canvas& canvas, const World& /*world*/, const StageFrame& frame) {
    if (!active_ || !shows_world(frame.screen)) return;
    const LayerScope keep(canvas, canvas.layer());
    const TransformScope unit(canvas, canvas.transform().inverse());
    const Vec2 view = view_;
    if (platform_ && platform_->has_window()) {
        const double scale = canvas.scale() * 0.5;
        if (!back_) {
            back_ = platform_->create_offscreen(view, scale);
            back_stale_ = true;
        } else if (back_->canvas().size() != view || back_->canvas().scale() != scale) {
            platform_->resize_offscreen(back_, view, scale);
            back_stale_ = true;
        }
        if (lens_copy_ && bloom_fresh_) {
            // The copy the lens took a frame ago, shrunk for the bloom.
            const double small = canvas.scale() / 8.0;
            if (!bloom_) {
                bloom_ = platform_->create_offscreen(view, small);
            } else if (bloom_->canvas().size() != view || bloom_->canvas().scale() != small) {
                platform_->resize_offscreen(bloom_, view, small);
            }
            // Only what is brighter than the night's usual light spills, in the mood's measure.
            Canvas& b = bloom_->canvas();
            b.clear();
            b.set_blend(BlendMode::Replace);
            b.draw_texture_rect(lens_copy_, {0.0, 0.0, view.x, view.y});
            b.set_blend(BlendMode::Subtract);
            b.draw_rect({0.0, 0.0, view.x, view.y}, {0.58, 0.58, 0.58, 1.0});
            b.set_blend(BlendMode::Multiply);
            const double k = std::min(1.0, bloom_strength_ * 1.1);
            b.draw_rect({0.0, 0.0, view.x, view.y}, {k, k, k, 1.0});
            platform_->render_offscreen(bloom_);
            bloom_fresh_ = false;
        }
        // Everything in the far picture moves slowly (a drift of a few pixels a second, the
        // parallax a little faster, never half a pixel between two of its drawings at 60 frames a
        // second): drawn every fourth frame it moves as smoothly, for a quarter of the cost. A
        // new size, a reset, a change of mood or of the trees draws it at once.
        // Each new far picture is also enlarged once into a full-size one, which every frame
        // then shows pixel for pixel, unfiltered, like the ground's picture.
        if (!back_full_) {
            back_full_ = platform_->create_offscreen(view, canvas.scale());
            back_full_->set_smooth(false);
            back_stale_ = true;
        } else if (back_full_->canvas().size() != view || back_full_->canvas().scale() != canvas.scale()) {
            platform_->resize_offscreen(back_full_, view, canvas.scale());
            back_stale_ = true;
        }
        if (back_stale_ || ++back_age_ >= BACK_EVERY) {
            Canvas& back = back_->canvas();
            back.clear();
            draw_back(back, frame);
            platform_->render_offscreen(back_);
            Canvas& full = back_full_->canvas();
            full.clear();
            full.set_blend(BlendMode::Replace);
            for (const Rect& r : sky_visible_) {
                const Rect src{r.x * back_->size().x / view.x, r.y * back_->size().y / view.y,
                               r.w * back_->size().x / view.x, r.h * back_->size().y / view.y};
                full.draw_texture_region(back_, r, src);
            }
            platform_->render_offscreen(back_full_);
            back_age_ = 0;
            back_stale_ = false;
        }
        if (!shows(stage_layer::BACK_PICTURE)) {
            draw_front(canvas, frame);
            return;
        }
        canvas.set_layer(stage_layer::ATMOSPHERE);
        canvas.set_material(nullptr);
        canvas.set_blend(BlendMode::Premultiplied);
        const Vec2 texels{back_full_->size().x / view.x, back_full_->size().y / view.y};
        scratch_.clear();
        for (const Rect& r : sky_visible_) {
            const Vec2 q[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
            for (int k : {0, 1, 2, 0, 2, 3})
                scratch_.push_back({q[k], WHITE, {q[k].x * texels.x, q[k].y * texels.y}});
        }
        canvas.draw_triangles(scratch_, back_full_);
    } else {
        draw_back(canvas, frame);
    }
    draw_front(canvas, frame);
}

void NightStage::draw_back(Canvas& c, const StageFrame& /*frame*/) {
    Programs& p = *programs_;
    const Vec2 view = view_;
    const SkyPlacement& sky = sky_placement_;

    c.set_layer(stage_layer::ATMOSPHERE);
    if (!shows(stage_layer::ATMOSPHERE)) {
    } else if (const Texture* t = picture(art::ATMOSPHERE)) {
        // Only where the ground leaves the sky to be seen.
        c.set_material(usable(p.background));
        c.set_blend(BlendMode::Replace);
        const Rect& a = planes_.atmosphere;
        const Vec2 texels{t->size().x / a.w, t->size().y / a.h};
        scratch_.clear();
        for (const Rect& r : grid_cells(sky_visible_, 80.0)) {
            const Vec2 q[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
            for (int k : {0, 1, 2, 0, 2, 3})
                scratch_.push_back({q[k], WHITE, {(q[k].x - a.x) * texels.x, (q[k].y - a.y) * texels.y}});
        }
        c.draw_triangles(scratch_, t);
    } else {
        c.set_material(nullptr);
        c.set_blend(BlendMode::Replace);
        c.draw_rect({0.0, 0.0, view.x, view.y}, NIGHT_PLAIN);
    }
    c.set_blend(BlendMode::Alpha);

    if (MaterialPtr stars = usable(p.stars); stars && shows(stage_layer::STARS)) {
        c.set_layer(stage_layer::STARS);
        c.set_material(stars);
        c.set_blend(BlendMode::Add);
        scratch_.clear();
        NightSky::append_stars(scratch_, sky.stars);
        c.draw_triangles(scratch_, nullptr);
        c.set_blend(BlendMode::Alpha);
    }

    if (const Texture* moon = picture(art::MOON); moon && shows(stage_layer::MOON)) {
        c.set_layer(stage_layer::MOON);
        c.set_material(usable(p.moon));
        const double half = art::MOON.width * MOON_SCALE / 2.0;
        const TransformScope turn(c, Transform::translation(sky.moon_center) * Transform::rotation(sky.moon_rotation));
        c.draw_texture_rect(moon, {-half, -half, 2.0 * half, 2.0 * half});
    }

    const Texture* clouds = picture(art::CLOUDS);
    auto cloud_layer = [&](int layer, const Rect& at, Color tint) {
        if (!clouds || !shows(layer)) return;
        c.set_layer(layer);
        c.set_material(nullptr);
        scratch_.clear();
        cloud_cover_.append(scratch_, at, tint);
        c.draw_triangles(scratch_, clouds);
    };
    cloud_layer(stage_layer::FAR_CLOUDS, sky.far_clouds, cloud_far_tint_);

    auto plane = [&](int layer, const art::Picture& pic, const PlaneCover& cover, const Rect& at,
                     const MaterialPtr& m) {
        const Texture* t = picture(pic);
        if (!t || !shows(layer)) return;
        c.set_layer(layer);
        c.set_material(usable(m));
        scratch_.clear();
        cover.append(scratch_, at, WHITE);
        c.draw_triangles(scratch_, t);
    };
    plane(stage_layer::FAR_TREES, art::DISTANT_TREES, far_cover_, planes_.far_trees, p.far_trees);
    cloud_layer(stage_layer::NEAR_CLOUDS, sky.near_clouds, cloud_near_tint_);
    if (winter_) {
        plane(stage_layer::MIDDLE_TREES, art::SNOW_MIDDLE_TREES, winter_cover_, planes_.middle_trees, p.middle_trees);
    } else {
        plane(stage_layer::MIDDLE_TREES, art::MIDDLE_TREES, middle_cover_, planes_.middle_trees, p.middle_trees);
    }

    c.set_layer(stage_layer::MOONLIGHT);
    c.set_blend(BlendMode::Add);
    if (MaterialPtr rays = usable(p.moonlight); rays && shows(stage_layer::MOONLIGHT)) {
        c.set_material(rays);
        scratch_.clear();
        append_moonlight_fan(scratch_, sky.light_center, view);
        c.draw_triangles(scratch_, nullptr);
    }
    if (MaterialPtr motes = usable(p.motes); motes && shows(stage_layer::MOTES)) {
        c.set_material(motes);
        motes_.draw(c);
    }
    c.set_blend(BlendMode::Alpha);

    if (snow_on_ && shows(stage_layer::FAR_SNOW)) {
        if (const Texture* flake = picture(art::SNOW_FLAKE); flake && !snow_.distant_flakes().empty()) {
            c.set_layer(stage_layer::FAR_SNOW);
            c.set_material(nullptr);
            c.draw_triangles(snow_.distant_flakes(), flake);
        }
    }
    c.set_material(nullptr);
}

void NightStage::draw_front(Canvas& c, const StageFrame& frame) {
    Programs& p = *programs_;
    const Vec2 view = view_;

    if (MaterialPtr shadow = usable(p.shadow); shadow && !shadow_regions_.empty() && shows(stage_layer::SHADOWS)) {
        c.set_layer(stage_layer::SHADOWS);
        c.set_material(shadow);
        c.set_blend(BlendMode::Alpha);
        scratch_.clear();
        for (const Rect& r : shadow_regions_) fraction_quad(scratch_, r, view);
        c.draw_triangles(scratch_, nullptr);
    }

    c.set_layer(stage_layer::WATER);
    c.set_blend(BlendMode::Alpha);
    scratch_.clear();
    {
        // A grid for the water program's corners: a row for the sheen above the surface, then
        // rows growing with the depth, columns close enough for the ripples (a few to a wave).
        const double surface = frame.waterline;
        std::vector<double> rows{water_rect_.y, surface};
        for (double step = 5.0, y = surface; y < view.y; step = std::min(step * 1.6, 40.0)) {
            y = std::min(view.y, y + step);
            rows.push_back(y);
        }
        const int columns = std::max(1, static_cast<int>(std::ceil(view.x / 32.0)));
        for (std::size_t r = 0; r + 1 < rows.size(); ++r)
            for (int k = 0; k < columns; ++k)
                fraction_quad(scratch_, {k * view.x / columns, rows[r], view.x / columns, rows[r + 1] - rows[r]}, view);
    }
    // A copy in the middle of a frame makes software GL finish everything drawn before it, which
    // costs it the work of several full-screen passes. So the water copies on every other frame
    // only (its reflection a frame old in between, which its ripples hide) and the lens on odd
    // frames, never two copies in one frame.
    ++copy_frame_;
    if (!shows(stage_layer::WATER)) {
    } else if (MaterialPtr water = usable(p.water); water && water_copy_texture_) {
        if (copy_frame_ % 2 == 0 || water_copy_rows_ != water_copy_) {
            c.copy_screen(water_copy_texture_, water_copy_);
            water_copy_rows_ = water_copy_;
        }
        p.water->set("screen_copy", static_cast<const Texture*>(water_copy_texture_));
        c.set_material(water);
        c.draw_triangles(scratch_, nullptr);
    } else {
        c.set_material(nullptr);
        c.draw_rect({0.0, frame.waterline, view.x, view.y - frame.waterline}, WATER_PLAIN);
    }

    if (rain_on_ || snow_on_) c.set_layer(stage_layer::WEATHER);
    if (rain_on_ && shows(stage_layer::WEATHER)) {
        c.set_material(nullptr);
        if (!rain_.streaks().empty()) c.draw_triangles(rain_.streaks(), nullptr);
        if (const Texture* blot = picture(art::MIST_BLOT); blot && !rain_.mist().empty()) {
            c.set_material(usable(p.rain_mist));
            c.draw_triangles(rain_.mist(), blot);
        }
    }
    if (snow_on_ && shows(stage_layer::WEATHER)) {
        if (const Texture* flake = picture(art::SNOW_FLAKE); flake && !snow_.near_flakes().empty()) {
            c.set_material(nullptr);
            c.draw_triangles(snow_.near_flakes(), flake);
        }
    }

    if (const Texture* near = picture(art::NEAR_FRAME); near && shows(stage_layer::NEAR_FRAME)) {
        c.set_layer(stage_layer::NEAR_FRAME);
        c.set_material(usable(p.foreground));
        scratch_.clear();
        near_cover_.append(scratch_, planes_.near_frame, WHITE);
        c.draw_triangles(scratch_, near);
    }

    if (MaterialPtr glow = usable(p.glow); glow && shows(stage_layer::GLOW)) {
        c.set_layer(stage_layer::GLOW);
        c.set_material(glow);
        c.set_blend(BlendMode::Add);
        glow_.draw(c);
        c.set_blend(BlendMode::Alpha);
    }

    if (MaterialPtr lens = usable(p.lens); lens && shows(stage_layer::LENS)) {
        c.set_layer(stage_layer::LENS);
        if (lens_copy_ && copy_frame_ % BLOOM_EVERY == 1) {
            c.copy_screen(lens_copy_, {0.0, 0.0, view.x, view.y});
            bloom_fresh_ = true;
        }
        // The grade on a grid fine enough for the vignette's curve.
        scratch_.clear();
        constexpr int COLUMNS = 16, ROWS = 10;
        for (int gy = 0; gy < ROWS; ++gy)
            for (int gx = 0; gx < COLUMNS; ++gx)
                fraction_quad(scratch_, {gx * view.x / COLUMNS, gy * view.y / ROWS, view.x / COLUMNS, view.y / ROWS},
                              view);
        c.set_material(lens);
        c.set_blend(BlendMode::Multiply);
        c.draw_triangles(scratch_, nullptr);
        if (bloom_) {
            scratch_.clear();
            const Vec2 texels{bloom_->size().x / view.x, bloom_->size().y / view.y};
            for (const Rect& r : bloom_areas()) {
                const Vec2 q[4] = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
                for (int k : {0, 1, 2, 0, 2, 3}) scratch_.push_back({q[k], WHITE, {q[k].x * texels.x, q[k].y * texels.y}});
            }
            if (!scratch_.empty()) {
                c.set_material(nullptr);
                c.set_blend(BlendMode::Add);
                c.draw_triangles(scratch_, bloom_);
            }
        }
        c.set_blend(BlendMode::Alpha);
    }
    c.set_material(nullptr);
}

std::vector<Rect> NightStage::bloom_areas() const {
    std::vector<Rect> areas;
    const Vec2 view = view_;
    auto around = [&](Vec2 c, double r) {
        const double x0 = std::max(0.0, c.x - r), x1 = std::min(view.x, c.x + r);
        const double y0 = std::max(0.0, c.y - r), y1 = std::min(view.y, c.y + r);
        if (x1 > x0 && y1 > y0) areas.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    around(sky_placement_.moon_center, art::MOON_DISC_RADIUS * MOON_SCALE * 2.4);
    if (const auto* m = programs_->glow->get("mushrooms"))
        if (const auto* list = std::get_if<Vec2Array>(m))
            for (const Vec2& f : list->values)
                if (f.x > -1.0) around({f.x * view.x, f.y * view.y}, 46.0);
    if (const auto* l = programs_->glow->get("lamp_uv"))
        if (const auto* f = std::get_if<Vec2>(l); f && f->x > -0.5) around({f->x * view.x, f->y * view.y}, 56.0);
    // Overlapping areas would bloom twice.
    return disjoint_union(areas);
}

void NightStage::draw_ground_caps(Canvas& canvas, const CameraView& camera) const {
    if (!active_ || !snow_on_) return;
    const Transform to_world = Transform::translation(camera.offset) * Transform::scaling(1.0 / camera.zoom);
    snow_.draw_ground_caps(canvas, picture(art::SNOW_CAP), art::SNOW_CAP_REGION, to_world);
}

void NightStage::draw_box_cap(Canvas& canvas, const Actor& box, const CameraView& camera) const {
    if (!active_ || !snow_on_ || !box.alive || !art_) return;
    const Rect body = art_->body_rect(box);
    const Vec2 top = camera.world_to_screen({body.x + body.w / 2.0, body.y});
    snow_.draw_box_cap(canvas, picture(art::SNOW_CAP), art::SNOW_CAP_REGION, body, camera.zoom,
                       snow_.box_cap_height(top));
}

}  // namespace yw::present
