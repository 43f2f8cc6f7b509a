/*
 * Keeps two lists of short-lived effects: emit adds chips and a flash, advance moves and ages them
 * and drops the expired, and reset empties both and restarts the random sequence.
 */
#include "present/night_wood_fx.h"

namespace yw::present {

void NightWoodFx::reset() {
    fragments.clear();
    flashes.clear();
    random_.seed(SEED);
}

void NightWoodFx::emit(const Tile& tile) {
    const Rect& r = tile.rect;
    const bool broken = tile.hp == 0;
    // A broken tile 240 wide throws 24 chips; one 50 wide would give 5 and is raised to 16.
    const int count = broken ? std::clamp(static_cast<int>(std::ceil(r.w / 10.0)), 16, 32) : 6;
    for (int i = 0; i < count; ++i) {
        Fragment f;
        if (broken) {
            f.pos = {r.x + r.w * (i + 0.5) / count, r.center().y};
        } else {
            f.pos = r.center() + Vec2{random_.uniform(-15.0, 15.0), 0.0};
        }
        // The order of the random draws fixes how chips look; an added or moved draw changes all
        // later ones.
        f.life = broken ? random_.uniform(0.65, 1.05) : random_.uniform(0.3, 0.55);
        f.total = f.life;
        f.vel = {random_.uniform(-115.0, 115.0), random_.uniform(-190.0, -55.0)};
        f.angle = random_.uniform(-PI, PI);
        f.spin = random_.uniform(-9.0, 9.0);
        f.size = broken ? random_.uniform(12.0, 25.0) : random_.uniform(5.0, 11.0);
        f.piece = i % 3;
        fragments.push_back(f);
    }
    // New chips are appended, so the oldest go first.
    if (fragments.size() > MAX_FRAGMENTS)
        fragments.erase(fragments.begin(), fragments.end() - MAX_FRAGMENTS);
    flashes.push_back({r, FLASH_TIME});
}

void NightWoodFx::advance(double dt) {
    for (Fragment& f : fragments) {
        // 260 is half of 520, which makes the fall exact for any step length, provided velocity is
        // updated afterwards.
        f.pos += f.vel * dt + Vec2{0.0, 260.0 * dt * dt};
        f.vel.y += 520.0 * dt;
        f.angle += f.spin * dt;
        f.life -= dt;
    }
    std::erase_if(fragments, [](const Fragment& f) { return f.life <= 0.0; });
    for (Flash& f : flashes) f.life -= dt;
    std::erase_if(flashes, [](const Flash& f) { return f.life <= 0.0; });
}

}  // namespace yw::present
