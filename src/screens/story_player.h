#pragma once
// The page player's rules, apart from any widget: which page shows, how it fades in and drifts,
// when a turn is refused, the short fade between pages and when the story ends. The story
// screen feeds it frame times and the reader's turns and draws what look() says.
//
// A page fades in over its first half second, its caption a little later; for the first 0.45 s
// a turn is refused, so a quick double click turns one page. A turn to the next page fades the
// page out over 0.18 s first, except the last page of a chapter played from the campaign, which
// ends at once; a turn back shows the previous page at once. The opening story only turns
// forward.

#include "content/story_chapters.h"
#include "core/geometry.h"

namespace yw::story {

inline constexpr double PICTURE_FADE_IN = 0.5;
inline constexpr double CAPTION_DELAY = 0.15;
inline constexpr double CAPTION_FADE_IN = 0.45;
inline constexpr double TURN_LOCK = 0.45;
inline constexpr double TURN_FADE = 0.18;
// A story page never takes more than this from one frame (a stall does not skip the fade-in).
inline constexpr double PAGE_FRAME_CAP = 0.1;
// Before its first frame a page is transparent and a little enlarged.
inline constexpr double PAGE_START_SCALE = 1.04;

// How the current page is drawn this frame.
struct PageLook {
    double picture_alpha = 0.0;
    double caption_alpha = 0.0;
    double scale = PAGE_START_SCALE;  // about the picture's centre
    Vec2 offset{};                    // design pixels
    double brightness = 1.0;
};

class StoryPlayer {
public:
    enum class Turn {
        refused,  // too early on the page, during a fade, at the first page, or ended
        fading,   // the page fades out; the next one (or the end) follows
        shown,    // the previous page shows at once
        ended,    // the story ends at once
    };

    // `opening`: the opening story (forward turns by click or tap only). `replay`: played from
    // the story library, where even a chapter's last page fades out before the end.
    StoryPlayer(const Chapter& chapter, bool opening, bool replay);

    const Chapter& chapter() const { return *chapter_; }
    bool opening() const { return opening_; }
    bool replay() const { return replay_; }
    int page() const { return page_; }
    double time_on_page() const { return time_; }
    bool turning() const { return turning_; }
    bool ended() const { return ended_; }

    // A frame of `delta` seconds (capped); the caller skips frames while a leaf transition runs
    // or the window is not focused.
    void advance(double delta);
    Turn next();
    // Chapters only.
    Turn previous();
    // Chapters only: ends at once. False when refused (the opening, or already ended).
    bool escape();

    // True exactly once: on the first call after the story ended.
    bool take_ending();

    PageLook look() const;

private:
    bool refused() const { return ended_ || turning_ || time_ < TURN_LOCK; }
    void show(int page);
    void end();

    const Chapter* chapter_;
    bool opening_;
    bool replay_;
    int page_ = 0;
    double time_ = 0.0;
    bool started_ = false;  // a frame has run on this page
    bool turning_ = false;
    double turn_time_ = 0.0;
    bool ended_ = false;
    bool ending_taken_ = false;
};

}  // namespace yw::story
