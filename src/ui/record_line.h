#pragma once
// One line about a player's results on the night interface: a text ("转交 3 次 · 用时 0:42"),
// then, when they apply, the butter "新纪录" tag and the small firefly mark that says the
// transfers were no more than the official route's. The group is laid out as one run of text
// and aligned in the line's rectangle; the text is centred on the rectangle's height.

#include <string>

#include "ui/control.h"

namespace yw::ui {

inline constexpr std::string_view NEW_RECORD_TEXT = "新纪录";
inline constexpr std::string_view OFFICIAL_MARK_TOOLTIP = "转交次数不多于官方解法";

class RecordLine : public Control {
public:
    RecordLine(std::string text, bool new_record, bool official, std::string name = "");

    const std::string& text() const { return text_; }
    bool new_record() const { return new_record_; }
    bool official() const { return official_; }

    void set_text_size(double size) { text_size_ = size; }
    void set_color(Color c) { color_ = c; }
    void set_align(TextAlign a) { align_ = a; }

    void draw(Canvas& canvas) override;
    // The mark explains itself when the pointer rests on it.
    std::string tooltip_at(Vec2 local) const override;

private:
    std::string text_;
    bool new_record_;
    bool official_;
    double text_size_ = 21.0;
    Color color_;
    TextAlign align_ = TextAlign::Center;
    // Where the last drawing put the mark (local coordinates; empty before the first).
    mutable Rect mark_;
};

// The firefly mark centred on `centre`, `radius` the disc's (its glow reaches 1.45 times that).
void draw_official_mark(Canvas& canvas, Vec2 centre, double radius, Color tint = WHITE);

}  // namespace yw::ui
