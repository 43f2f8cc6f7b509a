#pragma once
// The editing state of a single-line text field, apart from any drawing or events: text in
// code points, a caret and a selection anchor. Positions are code-point indices.

#include <cstddef>
#include <string>
#include <string_view>

namespace yw::ui {

class TextEditModel {
public:
    void set_text(std::string_view utf8);
    std::string text() const;
    const std::u32string& chars() const { return text_; }

    size_t caret() const { return caret_; }
    bool has_selection() const { return anchor_ != caret_; }
    size_t selection_begin() const { return anchor_ < caret_ ? anchor_ : caret_; }
    size_t selection_end() const { return anchor_ < caret_ ? caret_ : anchor_; }
    std::string selected_text() const;

    // With `select`, the selection grows from its anchor; without, it collapses.
    void move_to(size_t pos, bool select = false);
    void move_left(bool select = false, bool word = false);
    void move_right(bool select = false, bool word = false);
    void home(bool select = false) { move_to(0, select); }
    void end(bool select = false) { move_to(text_.size(), select); }
    void select_all();
    void select_word_at(size_t pos);

    // Replaces the selection (or inserts at the caret). Characters beyond max_length and
    // control characters are dropped. Returns false when nothing changed.
    bool insert(std::string_view utf8);
    bool backspace(bool word = false);
    bool delete_forward(bool word = false);

    // 0 = no limit, in code points.
    void set_max_length(size_t n) { max_length_ = n; }

private:
    bool erase_selection();
    size_t word_left(size_t from) const;
    size_t word_right(size_t from) const;

    std::u32string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    size_t max_length_ = 0;
};

}  // namespace yw::ui
