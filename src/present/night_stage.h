#pragma once
// The night stage around the world: the sky (atmosphere, stars, moon, two cloud layers), three
// parallax tree planes, moonlight rays with drifting motes, contact shadows under the bodies,
// the pond with its reflection, rain and snow, a frame of near leaves, the warm lights
// (mushrooms, the door's lamp, the frog) and the lens grade over everything.
//
// The game node creates it once, calls `setup`, switches it on with `set_active`, resets it at
// every world load and advances it every frame; `draw` records its layers (−16 … 8) around the
// world pass (0). Everything the shaders need is computed in `advance`; `draw` only lays out
// the quads.
//
// Where it is drawn: the layers −16 … −3 (sky, trees, rays, far snow) are soft and far away, so
// on a window they are drawn into a half-resolution picture that a single opaque quad shows at
// layer −16; without a window (tests) they go straight onto the canvas.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/world.h"
#include "platform/canvas.h"
#include "platform/material.h"
#include "present/body_outlines.h"
#include "present/night_art.h"
#include "present/night_contacts.h"
#include "present/night_glow_mesh.h"
#include "present/night_ground_cache.h"
#include "present/night_mood.h"
#include "present/night_motion.h"
#include "present/night_planes.h"
#include "present/night_rain.h"
#include "present/night_sky.h"
#include "present/night_snow.h"
#include "present/scene_inputs.h"

namespace yw {
class OffscreenCanvas;
class Platform;
class ScreenCopy;
}  // namespace yw

namespace yw::present {

// What the game node tells the stage every frame.
struct StageFrame {
    ScreenId screen = ScreenId::play;
    bool editor_test = false;
    bool night_mode = true;
    bool replay_paused = false;
    bool mobile = false;
    CameraView camera;
    double waterline = 746.0;  // canvas y of the water surface
    Vec2 ui_offset;            // where the 1280 × 800 frame sits in the canvas
    double window_scale = 1.0; // real pixels per canvas pixel
    bool tongue_out = false;
};

namespace stage_layer {
inline constexpr int ATMOSPHERE = -16;
inline constexpr int STARS = -15;
inline constexpr int MOON = -14;
inline constexpr int FAR_CLOUDS = -13;
inline constexpr int FAR_TREES = -12;
inline constexpr int NEAR_CLOUDS = -10;
inline constexpr int MIDDLE_TREES = -8;
inline constexpr int MOONLIGHT = -6;
inline constexpr int FAR_SNOW = -3;
inline constexpr int SHADOWS = 1;
inline constexpr int WATER = 2;
inline constexpr int WEATHER = 3;
inline constexpr int NEAR_FRAME = 4;
inline constexpr int GLOW = 5;
inline constexpr int LENS = 8;
// Not drawing layers: names for leaving out the motes (drawn on MOONLIGHT) and the quad that
// shows the half-size picture of the far layers.
inline constexpr int MOTES = 100;
inline constexpr int BACK_PICTURE = 101;
}  // namespace stage_layer

struct StagePlanes {
    Rect atmosphere;
    Rect far_trees;
    Rect middle_trees;
    Rect near_frame;
};

class NightStage {
public:
    static constexpr int GLOW_LIGHTS = 16;
    static constexpr int MOTES = 7;
    static constexpr int MUSHROOM_SLOTS = 4;
    static constexpr int MAX_BANKS = 8;
    // The moon's picture is drawn at this share of its 1200 pixels.
    static constexpr double MOON_SCALE = 0.2;
    static constexpr double FAR_WIND = 0.0014;
    static constexpr double MIDDLE_WIND = 0.0032;
    static constexpr double NEAR_WIND = 0.0035;

    NightStage();
    ~NightStage();
    NightStage(const NightStage&) = delete;
    NightStage& operator=(const NightStage&) = delete;

    // Builds the layers, reads what the stage needs to know of its pictures and sets the fixed
    // shader parameters; ends inactive. `platform` may be null (no pictures, no copies).
    void setup(Platform* platform, NightArt& art, NightMotion& motion, NightGroundCache& ground);
    // Shows or hides every layer; on becoming active the focus jumps to its target, and while
    // active it advances once with 0.
    void set_active(bool on, const World& world, const StageFrame& frame);
    // At every world load: time 0, the focus on its target, the mood applied again.
    void reset(const World& world, const StageFrame& frame);
    // Every frame while active (and with 0 when the canvas changed size).
    void advance(double delta, const World& world, const StageFrame& frame);
    // Records the layers; nothing while inactive or on a screen that shows no world.
    void draw(Canvas& canvas, const World& world, const StageFrame& frame);

    // Hooks of the world pass (world transform set): the snow on the ledges and on a box.
    void draw_ground_caps(Canvas& canvas, const CameraView& camera) const;
    void draw_box_cap(Canvas& canvas, const Actor& box, const CameraView& camera) const;

    // Leaves one layer (stage_layer::…) out of the drawing; the benchmark weighs each layer so.
    void skip_layer(int layer, bool skip = true);

    // ---- what it computed (also read by the tests) ----------------------------------------
    bool active() const { return active_; }
    double elapsed() const { return elapsed_; }
    Vec2 visual_focus() const { return focus_; }
    int moon_phase() const { return moon_phase_; }
    int mood_applications() const { return mood_applications_; }
    const StagePlanes& planes() const { return planes_; }
    const SkyPlacement& sky() const { return sky_placement_; }
    const std::vector<ContactRecord>& contact_records() const { return contacts_; }
    const std::vector<Rect>& shadow_region_rects() const { return shadow_regions_; }
    Rect water_rect() const { return water_rect_; }
    // Where the far layers can be seen at all: the screen less the inside of the solid ground
    // and the pond below its surface.
    const std::vector<Rect>& sky_visible() const { return sky_visible_; }
    Rect water_copy_rect() const { return water_copy_; }
    bool rain_showing() const { return rain_on_; }
    bool snow_showing() const { return snow_on_; }
    bool winter_trees() const { return winter_; }
    const NightRain& rain() const { return rain_; }
    const NightSnow& snow() const { return snow_; }
    NightSnow& snow() { return snow_; }

    // The materials by program name ("night_water", …; the two tree planes are
    // "night_depth_far" and "night_depth_middle"); null for an unknown name.
    const Material* material(std::string_view name) const;

    // ---- the rules, on their own ------------------------------------------------------------
    // Where the frog is, as canvas fractions, and where that puts the focus.
    static Vec2 frog_fraction(const World& world, const CameraView& camera);
    static Vec2 focus_target(Vec2 frog_fraction);
    static StagePlanes place_planes(Vec2 focus, Vec2 view, bool mobile);
    // The screen rows the water's reflection reads: from as high as the mirrored, rippled and
    // blurred picture reaches, down to the surface (canvas pixels, whole device pixels).
    static Rect water_copy(double waterline, Vec2 view, double window_scale);

private:
    struct Programs;
    void apply_mood(MoodPhase phase);
    void update_weather(const World& world, const StageFrame& frame);
    void update_banks(const World& world, const StageFrame& frame);
    void update_sky_visible(const StageFrame& frame);
    void draw_back(Canvas& canvas, const StageFrame& frame);
    void draw_front(Canvas& canvas, const StageFrame& frame);
    const Texture* picture(const art::Picture& p) const;
    MaterialPtr usable(const MaterialPtr& m) const;

    Platform* platform_ = nullptr;
    NightArt* art_ = nullptr;
    NightMotion* motion_ = nullptr;
    NightGroundCache* ground_ = nullptr;
    std::unique_ptr<Programs> programs_;

    bool active_ = false;
    double elapsed_ = 0.0;
    Vec2 focus_;
    int moon_phase_ = -1;
    const Material* mood_material_ = nullptr;
    int mood_applications_ = 0;
    Color cloud_far_tint_ = WHITE;
    Color cloud_near_tint_ = WHITE;
    Vec2 view_{1280.0, 800.0};

    StagePlanes planes_;
    NightSky sky_;
    SkyPlacement sky_placement_;
    PlaneCover far_cover_, middle_cover_, winter_cover_, near_cover_, cloud_cover_;
    std::vector<ContactRecord> contacts_;
    std::vector<ContactRecord> shadow_contacts_;
    Vec2 shadow_size_;
    std::vector<Rect> shadow_regions_;
    Rect water_rect_;
    Rect water_copy_;
    std::vector<Rect> sky_visible_;
    int sky_rebuilds_ = -1;
    Vec2 sky_view_;
    double sky_waterline_ = -1.0;
    int bank_rebuilds_ = -1;
    double bank_waterline_ = -1.0;

    NightRain rain_;
    NightSnow snow_;
    BodyOutlines outlines_;
    bool rain_on_ = false;
    bool snow_on_ = false;
    bool winter_ = false;

    NightGlowMesh glow_{GLOW_LIGHTS};
    NightGlowMesh motes_{MOTES};
    OffscreenCanvas* back_ = nullptr;
    OffscreenCanvas* back_full_ = nullptr;  // the same, enlarged to the window's pixels
    static constexpr int BACK_EVERY = 4;
    int back_age_ = 0;
    bool back_stale_ = true;
    ScreenCopy* water_copy_texture_ = nullptr;
    ScreenCopy* lens_copy_ = nullptr;
    // A recent frame at an eighth of its size, for the lens's bloom: the screen is copied every
    // few frames only, and shrunk when a new copy came in.
    static constexpr int BLOOM_EVERY = 4;
    OffscreenCanvas* bloom_ = nullptr;
    int copy_frame_ = 0;  // counts the frames for the schedule of the screen copies
    Rect water_copy_rows_;  // what the water's copy holds
    bool bloom_fresh_ = false;
    double bloom_strength_ = 0.0;
    // Round what the bloom is drawn: the moon and the warm lights.
    std::vector<Rect> bloom_areas() const;
    std::vector<MeshVertex> scratch_;
    std::vector<int> skipped_;
    bool shows(int layer) const;
};

}  // namespace yw::present
