/*
 * Edits one line of text held as code points, so an index never lands inside a UTF-8 sequence. The
 * selection is the span between anchor_ and caret_, and is empty when they are equal. Edits remove
 * a selection first and leave both at the same index; both must stay within the text, since erase
 * and insert use them unchecked.
 */
#include "ui/text_edit_model.h"

#include <algorithm>

#include "platform/utf8.h"

namespace yw::ui {

namespace {
bool is_word_char(char32_t c) {
    // Chinese characters count as word characters: Ctrl+arrows then jump over whole runs of
    // them, the way a phrase is selected.
    return c == U'_' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') ||
           (c >= U'A' && c <= U'Z') || c >= 0x80;
}
}  // namespace

void TextEditModel::set_text(std::string_view utf8) {
    text_ = utf8_decode(utf8);
    if (max_length_ && text_.size() > max_length_) text_.resize(max_length_);
    // Collapses the selection and keeps the caret where it was if the new text is long enough.
    caret_ = anchor_ = std::min(caret_, text_.size());
}

std::string TextEditModel::text() const { return utf8_encode(text_); }

std::string TextEditModel::selected_text() const {
    return utf8_encode(std::u32string_view(text_).substr(selection_begin(),
                                                         selection_end() - selection_begin()));
}

void TextEditModel::move_to(size_t pos, bool select) {
    caret_ = std::min(pos, text_.size());
    if (!select) anchor_ = caret_;
}

// Skips separators first, then the word before them: in "ab, cd" index 4 goes back over the space
// and comma to 2, then to 0.
size_t TextEditModel::word_left(size_t from) const {
    size_t i = from;
    while (i > 0 && !is_word_char(text_[i - 1])) --i;
    while (i > 0 && is_word_char(text_[i - 1])) --i;
    return i;
}

size_t TextEditModel::word_right(size_t from) const {
    size_t i = from;
    while (i < text_.size() && !is_word_char(text_[i])) ++i;
    while (i < text_.size() && is_word_char(text_[i])) ++i;
    return i;
}

void TextEditModel::move_left(bool select, bool word) {
    // A plain arrow with a selection only collapses it to the edge on that side, even when moving
    // by word.
    if (has_selection() && !select) {
        move_to(selection_begin());
        return;
    }
    move_to(word ? word_left(caret_) : (caret_ > 0 ? caret_ - 1 : 0), select);
}

void TextEditModel::move_right(bool select, bool word) {
    if (has_selection() && !select) {
        move_to(selection_end());
        return;
    }
    move_to(word ? word_right(caret_) : std::min(caret_ + 1, text_.size()), select);
}

void TextEditModel::select_all() {
    anchor_ = 0;
    caret_ = text_.size();
}

// Grows both ways from the gap at pos; with no word character on either side the selection ends up
// empty.
void TextEditModel::select_word_at(size_t pos) {
    pos = std::min(pos, text_.size());
    size_t a = pos, b = pos;
    while (a > 0 && is_word_char(text_[a - 1])) --a;
    while (b < text_.size() && is_word_char(text_[b])) ++b;
    anchor_ = a;
    caret_ = b;
}

bool TextEditModel::erase_selection() {
    if (!has_selection()) return false;
    const size_t a = selection_begin();
    text_.erase(a, selection_end() - a);
    caret_ = anchor_ = a;
    return true;
}

bool TextEditModel::insert(std::string_view utf8) {
    std::u32string add;
    for (char32_t c : utf8_decode(utf8))
        if (c >= 0x20 && c != 0x7f) add.push_back(c);
    bool changed = false;
    // Erasing comes before the room is counted, so replaced characters free their space: with a
    // limit of 5 and "ell" selected in "hello", three characters fit. An empty string also erases
    // the selection, which cutting relies on.
    if (!add.empty() || has_selection()) changed = erase_selection();
    if (max_length_) {
        const size_t room = max_length_ > text_.size() ? max_length_ - text_.size() : 0;
        if (add.size() > room) add.resize(room);
    }
    if (add.empty()) return changed;
    text_.insert(caret_, add);
    caret_ += add.size();
    anchor_ = caret_;
    return true;
}

bool TextEditModel::backspace(bool word) {
    if (erase_selection()) return true;
    if (caret_ == 0) return false;
    const size_t from = word ? word_left(caret_) : caret_ - 1;
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
    return true;
}

bool TextEditModel::delete_forward(bool word) {
    if (erase_selection()) return true;
    if (caret_ >= text_.size()) return false;
    const size_t to = word ? word_right(caret_) : caret_ + 1;
    text_.erase(caret_, to - caret_);
    return true;
}

}  // namespace yw::ui
