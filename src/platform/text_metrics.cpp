/*
 * Measures glyphs in two ways behind one interface: from a real font face through FreeType, or
 * from fixed proportions that need no font. The loader opens the library and the face, then hands
 * both to an object that closes them when it is destroyed. That object has a single face whose
 * current pixel size is shared by its queries, so glyph sizes are read only after the size is set.
 * Its const methods change this size and the advance cache, so concurrent calls on one object need
 * outside locking.
 */
#include "platform/text_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace yw {

namespace {

// Unlike is_cjk, the full-width range ends at U+FF60, so the half-width forms after it get the
// narrow advance.
bool is_wide(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

class ApproximateMetrics final : public TextMetrics {
public:
    double advance(char32_t cp, unsigned px) const override {
        if (cp == '\n') return 0.0;
        // At 18 px a wide character advances 18 and any other round(9.9) = 10.
        return std::round((is_wide(cp) ? 1.0 : 0.55) * px);
    }
    double kerning(char32_t, char32_t, unsigned) const override { return 0.0; }
    LineMetrics line(unsigned px) const override {
        return {std::ceil(px * 0.95), std::ceil(px * 0.3), std::round(px * 1.3)};
    }
};

// The rasteriser (SFML's font) loads glyphs with these flags; advances must be read the same way.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT;

class FreeTypeMetrics final : public TextMetrics {
public:
    FreeTypeMetrics(FT_Library library, FT_Face face) : library_(library), face_(face) {}
    ~FreeTypeMetrics() override {
        // The face goes first: closing the library also destroys its faces, which would leave
        // face_ dangling.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeMetrics(const FreeTypeMetrics&) = delete;
    FreeTypeMetrics& operator=(const FreeTypeMetrics&) = delete;

    double advance(char32_t cp, unsigned px) const override {
        if (cp == '\n' || px == 0) return 0.0;
        // Size in the high half, code point in the low half, so no two pairs share a key.
        std::uint64_t key = (static_cast<std::uint64_t>(px) << 32) | cp;
        if (auto it = advances_.find(key); it != advances_.end()) return it->second;
        double value = 0.0;
        if (set_size(px) && FT_Load_Char(face_, cp, LOAD_FLAGS) == 0) {
            // FreeType reports 1/64 pixels: 640 means 10.
            value = static_cast<double>(face_->glyph->metrics.horiAdvance) / 64.0;
        }
        // A failed load is stored as 0 too, and is not tried again.
        advances_.emplace(key, value);
        return value;
    }

    double kerning(char32_t left, char32_t right, unsigned px) const override {
        if (left == 0 || right == 0 || !FT_HAS_KERNING(face_) || !set_size(px)) return 0.0;
        FT_Vector k{};
        FT_UInt a = FT_Get_Char_Index(face_, left);
        FT_UInt b = FT_Get_Char_Index(face_, right);
        if (FT_Get_Kerning(face_, a, b, FT_KERNING_DEFAULT, &k) != 0) return 0.0;
        return FT_IS_SCALABLE(face_) ? static_cast<double>(k.x) / 64.0 : static_cast<double>(k.x);
    }

    LineMetrics line(unsigned px) const override {
        if (!set_size(px)) return {};
        const FT_Size_Metrics& m = face_->size->metrics;
        // The descender is negative below the baseline, hence the sign change before rounding up.
        return {std::ceil(m.ascender / 64.0), std::ceil(-m.descender / 64.0),
                std::round(m.height / 64.0)};
    }

private:
    bool set_size(unsigned px) const {
        if (px == current_size_) return true;
        if (FT_Set_Pixel_Sizes(face_, 0, px) != 0) return false;
        current_size_ = px;
        return true;
    }

    FT_Library library_;
    FT_Face face_;
    mutable unsigned current_size_ = 0;
    mutable std::unordered_map<std::uint64_t, double> advances_;
};

}  // namespace

std::unique_ptr<TextMetrics> load_font_metrics(const std::filesystem::path& font_file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library, font_file.c_str(), 0, &face) != 0) {
        // No object owns the library yet, so this path must release it.
        FT_Done_FreeType(library);
        return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return std::make_unique<FreeTypeMetrics>(library, face);
}

std::unique_ptr<TextMetrics> approximate_metrics() { return std::make_unique<ApproximateMetrics>(); }

}  // namespace yw
