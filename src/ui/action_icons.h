#pragma once
// The three verb icons (run, jump, bite), each on a disc of its verb's colour.

#include <string>
#include <string_view>

#include "ui/control.h"

namespace yw::ui {

// The picture of a verb ("chase", "hop", "bite"); "" for anything else.
std::string_view verb_icon_path(std::string_view verb);

// Fits the picture uniformly into `r` (a further 0.85 for "bite"), centred, at `opacity`.
// A verb without a picture draws nothing; a missing texture draws the vector stand-in.
void draw_verb_icon(Canvas& canvas, const Texture* picture, std::string_view verb, const Rect& r,
                    double opacity = 1.0);
// The stand-in: the same icon drawn with shapes, in the picture's 128 × 128 box fitted to `r`.
void draw_verb_icon_shapes(Canvas& canvas, std::string_view verb, const Rect& r, double opacity = 1.0);

// A widget showing one verb's icon (full opacity).
class VerbIcon : public Control {
public:
    explicit VerbIcon(std::string verb = "", std::string name = "");
    const std::string& verb() const { return verb_; }
    void set_verb(std::string v) { verb_ = std::move(v); }
    void draw(Canvas& canvas) override;

private:
    std::string verb_;
};

}  // namespace yw::ui
