#pragma once
// The animated diagram of a lesson page: an 880 × 240 card drawn with the game's own creatures,
// stone and verb badges, looping every 6 s. The widget "TutorialIllustration" scales the card
// uniformly to fit its rectangle and centres it; it redraws every frame and lets the pointer
// through.
//
// The card is painted off screen and laid on the panel as one picture, so it fades in with the
// rest of the page and never spills past its rounded corners.

#include "content/tutorial_lessons.h"
#include "present/night_art.h"
#include "present/pose_state.h"
#include "ui/control.h"

namespace yw {
class OffscreenCanvas;
class Platform;
}  // namespace yw

namespace yw::screens {

// Draws the card and the diagram of `mode` at `time` seconds into the loop, in card coordinates.
void draw_diagram(Canvas& canvas, present::NightArt& art, present::PoseMap& poses,
                  lessons::LessonMode mode, double time);

class TutorialIllustration : public ui::Control {
public:
    static constexpr const char* NAME = "TutorialIllustration";

    // `stage`: the off-screen picture the card is painted into, kept by the owner for the run
    // (made on first use when null).
    TutorialIllustration(Platform& platform, present::NightArt& art, OffscreenCanvas*& stage,
                         lessons::LessonMode mode);

    lessons::LessonMode mode() const { return mode_; }
    double time() const { return time_; }
    // Seconds into the loop; a still picture while `running` is false.
    void set_time(double seconds, bool running = true);
    // Where the card lands inside the widget: fitted, centred.
    Rect card_rect() const;

    void process(double dt) override;
    void draw(Canvas& canvas) override;

private:
    void paint();

    Platform& platform_;
    present::NightArt& art_;
    OffscreenCanvas*& stage_;
    lessons::LessonMode mode_;
    present::PoseMap poses_;
    double time_ = 0.0;
    bool running_ = true;
    bool painted_ = false;
};

}  // namespace yw::screens
