/*
 * Maps a star rating, a level id or the current screen to a moon phase, and a phase to its fixed
 * set of colours. The id and screen forms both rely on phase_for_stars, so the star limits are
 * kept in one place.
 */
#include "present/night_mood.h"

#include "content/campaign_difficulty.h"

namespace yw::present {

const MoodPalette& palette(MoodPhase phase) {
    // Built once on first use and kept for the whole run, so callers may hold the returned
    // reference.
    static const MoodPalette FULL_MOON{
        {0.58, 0.76, 1.0},  1.0,  {0.82, 0.94, 1.03}, {0.94, 0.99, 1.03}, {0.65, 0.86, 1.0},
        {0.85, 0.96, 1.1},  {1.0, 1.02, 1.05},      0.12, 0.38, 0.16,
        {0.56, 0.7, 0.85, 0.32}, {0.39, 0.56, 0.73, 0.18}};
    static const MoodPalette CRESCENT_MOON{
        {0.48, 0.67, 1.0},  0.76, {0.79, 0.88, 1.0},  {0.76, 0.82, 1.02}, {0.61, 0.77, 0.98},
        {0.79, 0.84, 1.13}, {0.92, 0.99, 1.09},     0.24, 0.3,  0.22,
        {0.42, 0.53, 0.75, 0.29}, {0.31, 0.42, 0.63, 0.17}};
    static const MoodPalette BLOOD_MOON{
        {1.0, 0.28, 0.24},  0.88, {0.91, 0.84, 0.99}, {0.78, 0.61, 0.89}, {0.85, 0.64, 0.78},
        {0.99, 0.81, 1.12}, {1.09, 0.98, 0.91},     0.22, 0.26, 0.22,
        {0.57, 0.37, 0.48, 0.32}, {0.43, 0.29, 0.43, 0.18}};
    switch (phase) {
        case MoodPhase::CRESCENT: return CRESCENT_MOON;
        case MoodPhase::BLOOD: return BLOOD_MOON;
        case MoodPhase::FULL: break;
    }
    return FULL_MOON;
}

MoodPhase phase_for_stars(int stars) {
    // Tested from the top down: 4 fails the first limit and passes the second, and 0 or less ends
    // as CRESCENT.
    if (stars >= 5) return MoodPhase::BLOOD;
    if (stars >= 3) return MoodPhase::FULL;
    return MoodPhase::CRESCENT;
}

MoodPhase mood_phase_for(std::string_view level_id) {
    return phase_for_stars(campaign_difficulty::stars(level_id));
}

MoodPhase mood_phase(int stars, ScreenId screen, bool editor_test) {
    if (editor_test) return MoodPhase::FULL;
    switch (screen) {
        case ScreenId::menu:
        case ScreenId::editor:
        case ScreenId::settings:
        case ScreenId::levels: return MoodPhase::FULL;
        default: return phase_for_stars(stars);
    }
}

}  // namespace yw::present
