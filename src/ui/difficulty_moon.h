#pragma once
// A level's difficulty as a moon: ratings 1 and 2 a pale crescent, 3 and 4 a pale full moon,
// 5 a red full moon. Any rating draws (below 1 as a crescent, above 5 as the red moon).

#include "ui/control.h"

namespace yw::ui {

class DifficultyMoon : public Control {
public:
    explicit DifficultyMoon(int rating = 1, std::string name = "");
    int rating() const { return rating_; }
    void set_rating(int r) { rating_ = r; }
    // Set by callers for a dark background; the drawing is the same.
    bool on_dark() const { return on_dark_; }
    void set_on_dark(bool d) { on_dark_ = d; }
    void draw(Canvas& canvas) override;

private:
    int rating_;
    bool on_dark_ = false;
};

// Draws the moon for `rating` centred in `box`.
void draw_difficulty_moon(Canvas& canvas, const Rect& box, int rating, Color tint = WHITE);

}  // namespace yw::ui
