/*
 * Runs one story as a small state machine driven by frame times. next(), previous() and escape()
 * change the state at the reader's wish; advance() moves the clock, completes a fade and then
 * shows the next page or ends; look() turns the clock into opacity, drift and brightness without
 * changing anything. After the end, take_ending() hands the ending over once.
 */
#include "screens/story_player.h"

#include <algorithm>
#include <cmath>

namespace yw::story {

StoryPlayer::StoryPlayer(const Chapter& chapter, bool opening, bool replay)
    : chapter_(&chapter), opening_(opening), replay_(replay) {}

// Clearing the time locks turning again on the new page, and clearing started_ keeps it
// transparent until its first advance().
void StoryPlayer::show(int page) {
    page_ = page;
    time_ = 0.0;
    started_ = false;
    turning_ = false;
    turn_time_ = 0.0;
}

void StoryPlayer::end() {
    ended_ = true;
    turning_ = false;
}

void StoryPlayer::advance(double delta) {
    if (ended_) return;
    const double dt = std::clamp(delta, 0.0, PAGE_FRAME_CAP);
    started_ = true;
    time_ += dt;
    if (!turning_) return;
    turn_time_ += dt;
    if (turn_time_ < TURN_FADE) return;
    if (page_ + 1 < chapter_->page_count()) {
        show(page_ + 1);
    } else {
        end();
    }
}

StoryPlayer::Turn StoryPlayer::next() {
    if (refused()) return Turn::refused;
    const bool last = page_ + 1 >= chapter_->page_count();
    if (last && !opening_ && !replay_) {
        end();
        return Turn::ended;
    }
    turning_ = true;
    turn_time_ = 0.0;
    return Turn::fading;
}

StoryPlayer::Turn StoryPlayer::previous() {
    if (opening_ || refused() || page_ == 0) return Turn::refused;
    show(page_ - 1);
    return Turn::shown;
}

bool StoryPlayer::escape() {
    if (opening_ || ended_) return false;
    end();
    return true;
}

bool StoryPlayer::take_ending() {
    if (!ended_ || ending_taken_) return false;
    ending_taken_ = true;
    return true;
}

PageLook StoryPlayer::look() const {
    PageLook l;
    if (!started_) return l;
    const double t = time_;
    const double fade = turning_ ? std::clamp(1.0 - turn_time_ / TURN_FADE, 0.0, 1.0) : 1.0;
    // The fade-out multiplies the fade-in, so a turn at 0.45 s starts from 0.9 opacity and does
    // not jump to full first.
    l.picture_alpha = std::min(1.0, t / PICTURE_FADE_IN) * fade;
    l.caption_alpha = std::clamp((t - CAPTION_DELAY) / CAPTION_FADE_IN, 0.0, 1.0) * fade;
    // A slow drift: the picture breathes in scale and wanders a few pixels, even pages one way
    // and odd pages the other.
    const double phase = 0.22 * t;
    const double d = page_ % 2 == 0 ? 1.0 : -1.0;
    // The scale never drops below 1.03, which leaves 900 x 0.03 / 2 = 13.5 pixels beyond each side
    // of a 900 pixel frame, more than the 9 pixel sideways drift.
    l.scale = 1.045 + 0.015 * std::sin(phase);
    l.offset = {9.0 * d * std::sin(0.7 * phase), 5.0 * std::sin(0.55 * phase)};
    l.brightness = 1.0 + 0.018 * std::sin(0.8 * t);
    return l;
}

}  // namespace yw::story
