#pragma once
// The upper outline of every live body on screen, for the rain to land on: the frog's current
// sprite frame, the moonfin's body picture under its rig, the door's picture, and the flat top
// of any other body. Picture outlines are read once from each picture and kept.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/world.h"
#include "present/alpha_map.h"
#include "present/art_regions.h"
#include "present/night_art.h"
#include "present/night_motion.h"
#include "present/scene_inputs.h"

namespace yw::present {

class BodyOutlines {
public:
    static constexpr int PROFILE_COLUMNS = 13;
    static constexpr int FLAT_POINTS = 7;

    // Reads a picture's coverage; without one every body has a flat top.
    std::function<AlphaMap(const art::Picture&)> load_alpha;

    // One outline per live body (the frog first), points left to right in canvas pixels.
    std::vector<std::vector<Vec2>> outlines(const World& world, const NightArt& art,
                                            const NightMotion& motion, const CameraView& camera,
                                            bool tongue_out);

    // The profile of a picture region (fractions of the region), read once and kept.
    const std::vector<Vec2>& profile(const art::Picture& picture, const Rect& region);
    int pictures_read() const { return pictures_read_; }

private:
    const AlphaMap& alpha(const art::Picture& picture);
    std::map<const art::Picture*, AlphaMap> alpha_;
    std::map<std::pair<const art::Picture*, std::vector<double>>, std::vector<Vec2>> profiles_;
    int pictures_read_ = 0;
};

}  // namespace yw::present
