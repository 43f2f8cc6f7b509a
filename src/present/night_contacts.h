#pragma once
// Contact shadows: where each body meets what holds it up, and the few screen rectangles the
// shadow layer fills so that its shader only shades around them.

#include <vector>

#include "core/world.h"
#include "present/art_geometry.h"
#include "present/scene_inputs.h"

namespace yw::present {

// (x, y): the shadow's centre in canvas fractions; radius in canvas pixels; strength 0 means
// no shadow.
struct ContactRecord {
    double x = 0.0;
    double y = 0.0;
    double radius = 1.0;
    double strength = 0.0;
    bool operator==(const ContactRecord&) const = default;
};

inline constexpr int MAX_CONTACTS = 16;
// A body more than this far above anything that could hold it casts no shadow.
inline constexpr double CONTACT_REACH = 180.0;

// The shadow of one body: the highest surface under its feet (a tile, or another body's drawn
// top; never a moonfin, a body standing on it, nor the door for the frog or the frog for the
// door), fading with the gap between the feet and that surface.
ContactRecord contact(const World& world, const ArtGeometry& art, const CameraView& camera,
                      const Actor& e);

// The first 16 bodies (the frog, then the actors in order): the records of the live ones that
// cast a shadow, in that order.
std::vector<ContactRecord> contacts(const World& world, const ArtGeometry& art,
                                    const CameraView& camera);

// Rectangles (canvas pixels) covering every shadow's reach, never overlapping one another:
// the boxes are cut into bands between their top and bottom edges, and within a band the
// boxes' spans are merged.
std::vector<Rect> shadow_regions(const std::vector<ContactRecord>& contacts, Vec2 size);

}  // namespace yw::present
