#include "materials.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "noise.h"

namespace yw::forge {

Rgb stone_at(double x, double y, double block, uint32_t seed) {
    double u = x / block, v = y / block;
    // Warp the cells so the cracks wander instead of drawing a honeycomb.
    double wu = u + 0.35 * (fbm(u * 1.5, v * 1.5, seed + 5, 3) - 0.5);
    double wv = v + 0.35 * (fbm(u * 1.5 + 9, v * 1.5, seed + 6, 3) - 0.5);
    Cells c = worley(wu, wv * 1.15, seed);
    double large = fbm(u * 0.6, v * 0.6, seed + 1, 4);
    Rgb base = mix(pal::STONE0, pal::STONE1, 0.25 + 0.6 * large);
    base = mix(base, pal::NIGHT3, 0.18 * (1 - large));
    base = mix(base, pal::STONE2, 0.12 * c.id);
    // Fine mottling and a few pale flecks.
    double fine = fbm(u * 7, v * 7, seed + 2, 3, 0.55);
    base = fine > 0.5 ? lighter(base, (fine - 0.5) * 0.22) : darker(base, (0.5 - fine) * 0.25);
    // Each stone is lit from the upper right: brighter toward its upper-right edge.
    double grad = std::clamp(0.5 + (c.f2 - c.f1) * 0.8, 0.0, 1.0);
    base = mix(base, darker(base, 0.3), 0.35 * (1 - grad));
    // Cracks only where a mask lets them through, so many joints stay closed.
    double mask = smoothstep(0.38, 0.62, fbm(u * 0.9 + 3, v * 0.9, seed + 3, 3));
    double edge = c.f2 - c.f1;
    double crack = (1 - smoothstep(0.015, 0.07, edge)) * (0.35 + 0.65 * mask);
    base = mix(base, mix(pal::INK, pal::STONE0, 0.3), 0.75 * crack);
    // The lit lip below-left of each crack.
    Cells lit = worley(wu - 0.025, wv * 1.15 + 0.03, seed);
    double lip = (1 - smoothstep(0.01, 0.05, lit.f2 - lit.f1)) * (1 - crack) * mask;
    return mix(base, pal::STONE2, 0.35 * lip);
}

namespace {

// The renderer's fold: mirrored every other cell, so t and -t, and 1 + t and 1 - t, meet.
double fold(double t) {
    double m = t - 2 * std::floor(t / 2);
    return m > 1 ? 2 - m : m;
}

double segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 d = b - a;
    double t = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / std::max(1e-12, d.x * d.x + d.y * d.y),
                          0.0, 1.0);
    return std::hypot(p.x - a.x - d.x * t, p.y - a.y - d.y * t);
}

}  // namespace

MirroredStone::MirroredStone(double cell, uint32_t seed) : cell_(cell), seed_(seed) {
    Rng rng(seed);
    std::vector<Vec2> pts;
    std::vector<double> radius;  // each stone's rough size, for spacing
    // Stones centred on the four edges, spaced so that between two of them no stone from the
    // inside can reach the edge; they keep clear of the corners, where two edges' stones meet.
    for (int edge = 0; edge < 4; ++edge)
        for (double t = rng.uniform(0.1, 0.16); t < 0.9;) {
            double r = rng.uniform(0.105, 0.14);
            pts.push_back(edge == 0 ? Vec2{t, 0} : edge == 1 ? Vec2{t, 1} : edge == 2 ? Vec2{0, t} : Vec2{1, t});
            radius.push_back(r);
            t += 2 * r;
        }
    auto images = [](Vec2 p) {
        std::vector<Vec2> out;
        for (double x : {p.x, -p.x, 2 - p.x})
            for (double y : {p.y, -p.y, 2 - p.y}) {
                Vec2 q{x, y};
                if (q.x < -0.6 || q.x > 1.6 || q.y < -0.6 || q.y > 1.6) continue;
                bool seen = false;
                for (Vec2 o : out) seen = seen || (o - q).length() < 1e-9;
                if (!seen) out.push_back(q);
            }
        return out;
    };
    // Stones inside, thrown at random and kept where they leave their neighbours room.
    size_t border = pts.size();
    for (int attempt = 0; attempt < 4000; ++attempt) {
        Vec2 c{rng.uniform(0.06, 0.94), rng.uniform(0.06, 0.94)};
        double r = rng.uniform(0.085, 0.13);
        bool room = true;
        for (size_t i = 0; i < pts.size() && room; ++i)
            for (Vec2 q : images(pts[i])) room = room && (q - c).length() >= r + radius[i];
        if (room) pts.push_back(c), radius.push_back(r);
    }
    // Any inside stone that still reaches an edge goes: only edge stones may touch the edges.
    auto nearest = [&](Vec2 p) {
        size_t best = 0;
        double d = 1e9;
        for (size_t i = 0; i < pts.size(); ++i)
            for (Vec2 q : images(pts[i]))
                if ((q - p).length() < d) d = (q - p).length(), best = i;
        return best;
    };
    for (bool removed = true; removed;) {
        removed = false;
        for (int k = 0; k <= 200 && !removed; ++k) {
            double t = k / 200.0;
            for (Vec2 p : {Vec2{t, 0}, Vec2{t, 1}, Vec2{0, t}, Vec2{1, t}}) {
                size_t i = nearest(p);
                if (i >= border) {
                    pts.erase(pts.begin() + static_cast<long>(i));
                    radius.erase(radius.begin() + static_cast<long>(i));
                    removed = true;
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < pts.size(); ++i)
        for (Vec2 q : images(pts[i])) sites_.push_back({q, static_cast<int>(i)});

    // Each bucket keeps the sites that can be nearest, or next to nearest, in it.
    buckets_.resize(BUCKETS * BUCKETS);
    double half = 0.5 / BUCKETS * std::sqrt(2.0);
    for (int by = 0; by < BUCKETS; ++by)
        for (int bx = 0; bx < BUCKETS; ++bx) {
            Vec2 c{(bx + 0.5) / BUCKETS, (by + 0.5) / BUCKETS};
            double d = 1e9;
            for (const Site& s : sites_) d = std::min(d, (s.p - c).length());
            for (size_t i = 0; i < sites_.size(); ++i)
                if ((sites_[i].p - c).length() <= d + 2 * half + 0.25)
                    buckets_[by * BUCKETS + bx].push_back(static_cast<int>(i));
        }

    // A few hairline cracks, only in stones well inside the cell, where no mirror reaches.
    cracks_.resize(pts.size());
    for (size_t i = border; i < pts.size(); ++i) {
        Vec2 c = pts[i];
        double r = radius[i];
        double room = std::min({c.x, c.y, 1 - c.x, 1 - c.y});
        if (room < std::max(2.2 * r, 0.28) || rng.uniform() > 0.6) continue;
        // It starts on the side facing the middle of the cell and runs back across the stone,
        // so it stays as far from the edges, and from its mirror images, as the stone allows.
        double a = std::atan2(0.5 - c.y, 0.5 - c.x) + rng.uniform(-0.8, 0.8);
        Vec2 p = c + Vec2{std::cos(a), std::sin(a)} * r * 0.95;
        double heading = a + M_PI + rng.uniform(-0.8, 0.8);
        Crack k{{p}, rng.uniform(2.6, 3.6) * cell / 640};
        int segments = 3 + static_cast<int>(rng.uniform() * 2);
        for (int s = 0; s < segments; ++s) {
            heading += rng.uniform(-0.6, 0.6);
            p = p + Vec2{std::cos(heading), std::sin(heading)} * r * rng.uniform(0.25, 0.4);
            k.pts.push_back(p);
        }
        cracks_[i].push_back(std::move(k));
    }
}

Rgb MirroredStone::at(double x, double y) const {
    Vec2 p{fold(x / cell_), fold(y / cell_)};
    int bx = std::min(BUCKETS - 1, static_cast<int>(p.x * BUCKETS));
    int by = std::min(BUCKETS - 1, static_cast<int>(p.y * BUCKETS));
    const auto& bucket = buckets_[by * BUCKETS + bx];
    auto square = [](Vec2 v) { return v.x * v.x + v.y * v.y; };
    int a = bucket.front();
    double da = 1e18;
    for (int i : bucket) {
        double d = square(sites_[i].p - p);
        if (d < da) da = d, a = i;
    }
    // Distances in pixels to the two nearest sides of the stone (the bisectors with its
    // neighbours), rounded where they meet, roughened so the stones look dressed by hand.
    Vec2 pa = sites_[a].p;
    double d1 = 1e18, d2 = 1e18;
    for (int i : bucket) {
        if (i == a) continue;
        Vec2 pb = sites_[i].p;
        double d = (square(pb - p) - da) / (2 * std::sqrt(square(pb - pa))) * cell_;
        if (d < d1) d2 = d1, d1 = d;
        else if (d < d2) d2 = d;
    }
    double rad = 0.03 * cell_;
    double e = d2 < rad ? rad - std::hypot(rad - d1, rad - d2) : d1;
    e += (fbm(p.x * 16, p.y * 16, seed_ + 11, 3) - 0.5) * 0.01 * cell_;

    int stone = sites_[a].stone;
    const double joint = 0.0055 * cell_, ring = 0.0035 * cell_, bevel = 0.04 * cell_;
    double h1 = lattice(stone, 1, seed_), h2 = lattice(stone, 2, seed_), h3 = lattice(stone, 3, seed_);
    Rgb face = mix(pal::STONE0, pal::STONE1, 0.3 + 0.55 * h1);
    face = mix(face, pal::NIGHT3, 0.2 * h2);
    if (h3 < 0.2) face = mix(face, pal::STONE2, 0.15);
    // Broad clouding fades out toward the cell's edges, where the mirror would fold it into a
    // blot; the fine grain below is too small to show its mirror image.
    double clouding = smoothstep(0.0, 0.12, std::min({p.x, p.y, 1 - p.x, 1 - p.y}));
    double broad = 0.5 + (fbm(p.x * 5, p.y * 5, seed_ + 1, 4) - 0.5) * clouding;
    face = broad > 0.5 ? lighter(face, (broad - 0.5) * 0.12) : darker(face, (0.5 - broad) * 0.16);
    double fine = fbm(p.x * 30, p.y * 30, seed_ + 2, 3, 0.55);
    face = fine > 0.5 ? lighter(face, (fine - 0.5) * 0.16) : darker(face, (0.5 - fine) * 0.18);
    // Pale grains of quartz, round and sparse.
    Cells fleck = worley(p.x * cell_ / 14, p.y * cell_ / 14, seed_ + 3);
    if (fleck.id < 0.3) face = mix(face, pal::STONE2, 0.4 * (1 - smoothstep(0.07, 0.14, fleck.f1)));
    // Each stone is a soft pillow: darker toward its joints all round, lightest in the middle.
    double in = e - joint;
    face = darker(face, 0.3 * (1 - smoothstep(0, bevel, in)));
    face = lighter(face, 0.06 * smoothstep(bevel, 3 * bevel, in));
    for (const Crack& k : cracks_[stone]) {
        double d = 1e18;
        size_t seg = 0;
        for (size_t i = 0; i + 1 < k.pts.size(); ++i) {
            double di = segment_distance(p, k.pts[i], k.pts[i + 1]) * cell_;
            if (di < d) d = di, seg = i;
        }
        double w = k.width * (1 - 0.55 * static_cast<double>(seg) / static_cast<double>(k.pts.size() - 1));
        face = darker(face, 0.25 * (1 - smoothstep(w, w * 3.5, d)));
        face = mix(face, mix(pal::INK, pal::STONE0, 0.35), 0.8 * (1 - smoothstep(w * 0.5, w * 1.2, d)));
    }
    // The stone's darker outline, then the joint itself, with a little moss here and there.
    Rgb line = mix(pal::STONE0, pal::INK, 0.45);
    Rgb gap = mix(pal::NIGHT0, pal::STONE0, 0.4);
    double mossy = smoothstep(0.64, 0.72, fbm(p.x * 7, p.y * 7, seed_ + 7, 3));
    gap = mix(gap, mix(pal::MOSS0, pal::STONE0, 0.25), 0.7 * mossy);
    Rgb c = mix(face, line, 1 - smoothstep(joint + ring - 0.7, joint + ring + 0.7, e));
    return mix(c, gap, 1 - smoothstep(joint - 0.7, joint + 0.7, e));
}

Rgb wood_at(double x, double y, double plank, uint32_t seed) {
    double row = std::floor(y / plank);
    double across = y / plank - row;  // 0 … 1 inside a plank
    uint32_t s = seed + static_cast<uint32_t>(row * 131);
    double warp = fbm(x / 90, row * 3.1, s, 3) - 0.5;
    double rings = 0.5 + 0.5 * std::sin((across * 5.0 + warp * 3.0 + x / 700) * M_PI * 2);
    double streak = fbm(x / 40, across * 6, s + 7, 3);
    Rgb c = mix(pal::WOOD1, pal::WOOD2, 0.35 + 0.35 * rings * streak + 0.2 * lattice(static_cast<int>(row), 3, s));
    c = mix(c, pal::WOOD0, 0.35 * std::pow(1 - streak, 3));
    // Rounded plank: lit along its upper edge, shaded along its lower edge, dark seam between.
    c = lighter(c, 0.12 * (1 - smoothstep(0.0, 0.25, across)));
    c = darker(c, 0.35 * smoothstep(0.7, 1.0, across));
    double seam = 1 - smoothstep(0.0, 0.06, std::min(across, 1 - across));
    return mix(c, pal::WOOD0, 0.8 * seam);
}

namespace {

// A line measured along its length, for moss that follows an outline: a place t along it and an
// offset across it give a point. The ground lies to the right of travel (positive offsets go
// into it), the open air to the left. Before its start and past its end it runs on straight.
class Track {
public:
    Track(std::vector<Vec2> pts, std::vector<double> scale, double origin)
        : pts_(std::move(pts)), scale_(std::move(scale)), origin_(origin) {
        len_.push_back(0);
        for (size_t i = 1; i < pts_.size(); ++i) len_.push_back(len_.back() + (pts_[i] - pts_[i - 1]).length());
        if (scale_.size() != pts_.size()) scale_.assign(pts_.size(), 1.0);
    }
    double length() const { return len_.back(); }
    // Where along the track noise is sampled, so a straight band keeps its place on the picture.
    double noise_at(double t) const { return origin_ + t; }
    Vec2 at(double t, double across) const {
        auto [i, f] = locate(t);
        Vec2 d = direction(i);
        Vec2 p = pts_[i] + (pts_[i + 1] - pts_[i]) * f;
        return p + Vec2{-d.y, d.x} * across;
    }
    double angle(double t) const {
        Vec2 d = direction(locate(t).first);
        return std::atan2(d.y, d.x);
    }
    double scale(double t) const {
        auto [i, f] = locate(t);
        f = std::clamp(f, 0.0, 1.0);
        return scale_[i] + (scale_[i + 1] - scale_[i]) * f;
    }

private:
    // The segment holding t and the fraction along it (outside 0 … 1 beyond the ends).
    std::pair<size_t, double> locate(double t) const {
        size_t i = 0;
        while (i + 2 < pts_.size() && len_[i + 1] < t) ++i;
        double seg = std::max(1e-9, len_[i + 1] - len_[i]);
        return {i, (t - len_[i]) / seg};
    }
    Vec2 direction(size_t i) const {
        Vec2 d = pts_[i + 1] - pts_[i];
        return d / std::max(1e-9, d.length());
    }
    std::vector<Vec2> pts_;
    std::vector<double> scale_;
    std::vector<double> len_;
    double origin_;
};

void rotated_ellipse(cairo_t* cr, Vec2 c, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
}

void tufts_on(cairo_t* cr, const Track& track, double t0, double t1, double base, double height,
              uint32_t seed, double density) {
    Rng rng(seed);
    double step = std::max(2.0, height * 0.55 / density);
    // Back row darker, front row lighter: the carpet has depth.
    for (int layer = 0; layer < 3; ++layer) {
        Rgb col = layer == 0 ? pal::MOSS0 : layer == 1 ? pal::MOSS1 : mix(pal::MOSS1, pal::MOSS2, 0.55);
        double hk = layer == 0 ? 1.0 : layer == 1 ? 0.8 : 0.55;
        for (double t = t0 - step * 0.5; t < t1 + step * 0.5; t += step * rng.uniform(0.6, 1.1)) {
            double r = height * hk * rng.uniform(0.28, 0.66);
            double rise = r * rng.uniform(0.1, 0.8);
            double across = base - rise + layer * height * rng.uniform(0.05, 0.2);
            if (layer == 2 && rng.uniform() < 0.35) continue;  // gaps in the front row
            Style s{col, outline_of(pal::MOSS0), 0};
            s.light = 0.25;
            s.shade = 0.25;
            s.rim = r * 0.18;
            s.rim_alpha = 0.4;
            uint32_t bs = static_cast<uint32_t>(rng.next());
            Vec2 c = track.at(t, across);
            double a = track.angle(t);
            shape(cr, [&](cairo_t* k) { blob(k, c.x, c.y, r * 1.15, r, 0.18, bs, 10, a); }, s);
        }
    }
    // Tiny bright spore tips catch the moonlight.
    for (double t = t0; t < t1; t += step * rng.uniform(1.5, 3.0)) {
        double r = height * 0.06;
        set(cr, pal::MINT, 0.55);
        Vec2 c = track.at(t, base - height * rng.uniform(0.35, 0.8));
        cairo_new_path(cr);
        ellipse(cr, c.x, c.y, r, r);
        cairo_fill(cr);
    }
}

void band_on(cairo_t* cr, const Track& track, double rise, double hang, uint32_t seed) {
    // The mat: a wavy top just outside the line, a ragged inner edge with a few longer drips; at
    // its two ends the edge rises to meet the top, so a short band ends in a rounded tip.
    double len = track.length();
    int n = std::max(8, static_cast<int>(len / (hang * 0.22)));
    double top = -rise * 0.25;
    std::vector<Vec2> edge;
    for (int i = 0; i <= n; ++i) {
        double t = len * i / n, x = track.noise_at(t);
        double taper = smoothstep(0.0, hang * 0.6, std::min(t, len - t));
        double ragged = fbm(x / (hang * 0.6), 0.5, seed, 3);
        double drip = std::pow(std::max(0.0, value_noise(x / (hang * 0.35), 3.5, seed + 9) - 0.55) / 0.45, 2);
        double depth = hang * track.scale(t) * (0.45 + 0.35 * ragged + 0.45 * drip);
        edge.push_back(track.at(t, top + (depth - top) * (0.15 + 0.85 * taper)));
    }
    auto mat_path = [&](cairo_t* c) {
        Vec2 a = track.at(0, top), b = track.at(hang * 0.5, top);
        cairo_move_to(c, edge.front().x, edge.front().y);
        cairo_curve_to(c, a.x, a.y, a.x, a.y, b.x, b.y);
        for (double t = hang * 0.75; t < len - hang * 0.5; t += hang * 0.25) {
            Vec2 p = track.at(t, top);
            cairo_line_to(c, p.x, p.y);
        }
        Vec2 e = track.at(len - hang * 0.5, top), f = track.at(len, top);
        cairo_line_to(c, e.x, e.y);
        cairo_curve_to(c, f.x, f.y, f.x, f.y, edge.back().x, edge.back().y);
        for (size_t i = edge.size() - 1; i-- > 1;) {
            Vec2 m = (edge[i] + edge[i - 1]) * 0.5;
            cairo_curve_to(c, edge[i].x, edge[i].y, edge[i].x, edge[i].y, m.x, m.y);
        }
        cairo_close_path(c);
    };
    Style s{pal::MOSS0, outline_of(pal::MOSS0), hang * 0.03};
    s.light = 0.25;
    s.shade = 0.35;
    shape(cr, mat_path, s);
    clipped(cr, mat_path, [&] {
        // Darker underside, mossy speckle.
        Rng rng(seed + 1);
        for (double t = 0; t < len; t += hang * rng.uniform(0.15, 0.3)) {
            double across = hang * track.scale(t) * rng.uniform(0.1, 0.7);
            set(cr, rng.uniform() < 0.5 ? pal::MOSS1 : darker(pal::MOSS0, 0.3), 0.35);
            rotated_ellipse(cr, track.at(t, across), hang * 0.08, hang * 0.05, track.angle(t));
            cairo_fill(cr);
        }
    });
    tufts_on(cr, track, rise * 0.3, len - rise * 0.3, rise * 0.25, rise, seed + 2, 1.0);
}

}  // namespace

void moss_tufts(cairo_t* cr, double x0, double x1, double y, double height, uint32_t seed,
                double density) {
    Track track({{x0, y}, {x1, y}}, {}, x0);
    tufts_on(cr, track, 0, x1 - x0, 0, height, seed, density);
}

void moss_band(cairo_t* cr, double x0, double x1, double y, double rise, double hang,
               uint32_t seed) {
    band_on(cr, Track({{x0, y}, {x1, y}}, {}, x0), rise, hang, seed);
}

void moss_along(cairo_t* cr, const std::vector<Vec2>& line, const std::vector<double>& hang_scale,
                double rise, double hang, uint32_t seed) {
    if (line.size() < 2) return;
    band_on(cr, Track(line, hang_scale, 0), rise, hang, seed);
}

Rgb outline_of(Rgb c) { return mix(darker(c, 0.7), pal::INK, 0.45); }

void mushroom(cairo_t* cr, double x, double y, double r, double lean, uint32_t seed, double tall) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    Rng rng(seed);
    double stem_h = r * rng.uniform(1.2, 1.6) * tall;
    glow(cr, 0, -stem_h - r * 0.3, r * 1.9, pal::MINT, 0.2);
    Rgb stem_c = mix(pal::PAPER2, pal::MINT, 0.25);
    Style stem{stem_c, outline_of(pal::MOSS0), r * 0.09};
    stem.light = 0.2;
    stem.shade = 0.35;
    shape(cr, [&](cairo_t* c) {
        smooth_closed(c, {{-r * 0.28, 0}, {-r * 0.22, -stem_h * 0.5}, {-r * 0.16, -stem_h},
                          {r * 0.16, -stem_h}, {r * 0.24, -stem_h * 0.5}, {r * 0.32, 0}}, 0.6);
    }, stem);
    // Cap: a dome lit from the upper right, a mint rim glowing underneath.
    Rgb cap_c = mix(pal::NIGHT4, pal::MINT, 0.45);
    auto cap = [&](cairo_t* c) {
        smooth_closed(c, {{-r, -stem_h + r * 0.08}, {-r * 0.8, -stem_h - r * 0.55},
                          {0, -stem_h - r * 0.95}, {r * 0.8, -stem_h - r * 0.6},
                          {r * 1.02, -stem_h + r * 0.05}, {0, -stem_h + r * 0.2}}, 0.85);
    };
    Style cs{cap_c, outline_of(pal::NIGHT3), r * 0.09};
    cs.light = 0.35;
    cs.shade = 0.25;
    cs.rim = r * 0.12;
    cs.rim_alpha = 0.6;
    shape(cr, cap, cs);
    clipped(cr, cap, [&] {
        glow(cr, 0, -stem_h + r * 0.2, r * 1.0, pal::MINT, 0.8);
        for (int i = 0; i < 5; ++i) {
            double a = rng.uniform(-2.6, -0.5), d = rng.uniform(0.35, 0.75) * r;
            set(cr, pal::CREAM, 0.8);
            cairo_new_path(cr);
            ellipse(cr, std::cos(a) * d, -stem_h + std::sin(a) * d * 0.9 - r * 0.05,
                    r * 0.1, r * 0.08);
            cairo_fill(cr);
        }
    });
    cairo_new_path(cr);
    cap(cr);
    cairo_set_line_width(cr, r * 0.09);
    set(cr, outline_of(pal::NIGHT3));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void lily_pad(cairo_t* cr, double x, double y, double rx, double ry, double notch,
              uint32_t seed) {
    auto pad = [&](cairo_t* c) {
        // A disc with a wedge cut to the centre.
        int n = 40;
        std::vector<Vec2> pts;
        for (int i = 0; i <= n; ++i) {
            double a = notch + 0.22 + (2 * M_PI - 0.44) * i / n;
            double k = 1 + 0.025 * (lattice(i, 2, seed) - 0.5);
            pts.push_back({x + std::cos(a) * rx * k, y + std::sin(a) * ry * k});
        }
        cairo_move_to(c, x + std::cos(notch) * rx * 0.08, y + std::sin(notch) * ry * 0.08);
        for (Vec2 p : pts) cairo_line_to(c, p.x, p.y);
        cairo_close_path(c);
    };
    soft_shadow(cr, pad, 0, 0, std::max(1.0, ry * 0.12), pal::NIGHT0, 0.45);
    Style s{mix(pal::MOSS1, pal::MOSS2, 0.35), outline_of(pal::MOSS0), std::max(0.8, rx * 0.035)};
    s.light = 0.3;
    s.shade = 0.3;
    s.rim = rx * 0.05;
    s.rim_alpha = 0.5;
    s.dark_rim = rx * 0.04;
    shape(cr, pad, s);
    clipped(cr, pad, [&] {
        // Veins fan out from the centre.
        for (int i = 0; i < 11; ++i) {
            double a = notch + 0.5 + (2 * M_PI - 1.0) * i / 10;
            line(cr, {{x, y}, {x + std::cos(a) * rx * 0.92, y + std::sin(a) * ry * 0.92}},
                 std::max(0.5, rx * 0.018), darker(pal::MOSS1, 0.25), 0.55);
        }
        glow(cr, x + rx * 0.35, y - ry * 0.35, rx * 0.6, pal::MINT, 0.18);
    });
}

void lily_flower(cairo_t* cr, double x, double y, double r) {
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 6; ++i) {
            double a = -M_PI / 2 + (i - 2.5) * (ring ? 0.42 : 0.55);
            double len = r * (ring ? 0.8 : 1.05);
            Vec2 tip{x + std::cos(a) * len, y + std::sin(a) * len * 0.8};
            Style s{ring ? pal::PAPER : mix(pal::PAPER2, hex(0xe9c6d6), 0.4), outline_of(pal::STONE1),
                    r * 0.07};
            s.light = 0.2;
            s.shade = 0.25;
            shape(cr, [&](cairo_t* c) {
                Vec2 d{tip.x - x, tip.y - y};
                Vec2 n{-d.y * 0.32, d.x * 0.32};
                smooth_closed(c, {{x, y + r * 0.1}, {x + d.x * 0.5 + n.x, y + d.y * 0.5 + n.y}, tip,
                                  {x + d.x * 0.5 - n.x, y + d.y * 0.5 - n.y}}, 0.9);
            }, s);
        }
    set(cr, pal::BUTTER);
    cairo_new_path(cr);
    ellipse(cr, x, y - r * 0.15, r * 0.22, r * 0.16);
    cairo_fill(cr);
}

void reed(cairo_t* cr, Vec2 root, Vec2 tip, double width, double bend, bool catkin,
          uint32_t seed) {
    Vec2 d = tip - root;
    Vec2 n{-d.y, d.x};
    double len = d.length();
    n = n / std::max(1e-6, len);
    Vec2 mid = root + d * 0.55 + n * bend;
    Rgb c = mix(pal::MOSS1, pal::MOSS2, 0.3 + 0.3 * lattice(1, 1, seed));
    auto blade = [&](cairo_t* k) {
        std::vector<Vec2> left = {root + n * width * 0.5, mid + n * width * 0.4, tip};
        std::vector<Vec2> right = {tip, mid - n * width * 0.4, root - n * width * 0.5};
        cairo_move_to(k, left[0].x, left[0].y);
        cairo_curve_to(k, left[1].x, left[1].y, left[1].x, left[1].y, tip.x, tip.y);
        cairo_curve_to(k, right[1].x, right[1].y, right[1].x, right[1].y, right[2].x, right[2].y);
        cairo_close_path(k);
    };
    Style s{c, outline_of(pal::MOSS0), std::max(0.6, width * 0.16)};
    s.light = 0.25;
    s.shade = 0.3;
    shape(cr, blade, s);
    if (catkin) {
        // A brown cattail sitting on the stem below its tip, along the stem's own curve.
        auto at = [&](double t) { return root * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + tip * (t * t); };
        Vec2 a0 = at(0.62), a1 = at(0.8);
        Vec2 u = (a1 - a0) / std::max(1e-6, (a1 - a0).length());
        Vec2 v{-u.y, u.x};
        double w = width * 0.75;
        Style k{pal::WOOD1, outline_of(pal::WOOD0), std::max(0.6, width * 0.14)};
        k.light = 0.3;
        k.shade = 0.3;
        k.rim = width * 0.15;
        shape(cr, [&](cairo_t* cc) {
            smooth_closed(cc, {a0 - u * w * 0.4, a0 + v * w * 0.8, (a0 + a1) * 0.5 + v * w, a1 + v * w * 0.8,
                               a1 + u * w * 0.4, a1 - v * w * 0.8, (a0 + a1) * 0.5 - v * w, a0 - v * w * 0.8}, 0.9);
        }, k);
    }
}

void firefly(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y, r, pal::BUTTER, 0.55);
    glow(cr, x, y, r * 0.35, pal::CREAM, 0.9);
    set(cr, pal::INK, 0.9);
    cairo_new_path(cr);
    ellipse(cr, x - r * 0.12, y - r * 0.1, r * 0.09, r * 0.06);
    cairo_fill(cr);
}

}  // namespace yw::forge
