#pragma once
// The verb badges: icons above every object for each verb it carries, on dropped tokens, above
// the frog's head for the held verb, and one flying along the tongue.

#include <optional>

#include "core/world.h"
#include "present/night_art.h"
#include "present/night_feedback.h"
#include "present/night_motion.h"
#include "present/scene_inputs.h"

namespace yw::present {

struct FlightBadge {
    Verb verb = Verb::none;
    bool giving = false;
    std::string id;
    bool pending = false;
    double amount = 0.0;
    Vec2 position;  // canvas pixels, the badge's centre
};

class NightActionUi {
public:
    // Badge rectangle of verb slot `index` in world units (the shell's hover test uses it too).
    static Rect action_badge(const ArtGeometry& art, const Actor& e, int index, double zoom);
    // Screen rectangles.
    static Rect actor_rect(const ArtGeometry& art, const Actor& e, int index,
                           const CameraView& camera);
    static Rect player_rect(const FrogVisual& frog, const CameraView& camera);
    static Rect receive_rect(const ArtGeometry& art, const Actor& e, const CameraView& camera);

    static std::optional<FlightBadge> flight_state(const World& world, const ArtGeometry& art,
                                                   const NightFeedback& feedback,
                                                   const FrogVisual& frog,
                                                   const SceneInputs& inputs);
    // On the interface layer, in canvas pixels.
    static void draw(Canvas& canvas, const World& world, const NightArt& art,
                     const NightFeedback& feedback, const FrogVisual& frog,
                     const SceneInputs& inputs);
};

}  // namespace yw::present
