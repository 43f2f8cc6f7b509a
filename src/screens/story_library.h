#pragma once
// The story library (screen "stories"), reached from the settings page: the opening story to
// watch again and a row for every chapter, open ones to replay and the others shown locked.
// Played stories come back here; "返回", Escape or the phone's back gesture go to the settings
// page.

#include <string>

#include "shell/screen.h"

namespace yw::screens {

inline constexpr std::string_view LIBRARY_TITLE = "故事回顾";
inline constexpr std::string_view LIBRARY_REPLAY = "重看开场";
inline constexpr std::string_view LIBRARY_BACK = "返回";
inline constexpr std::string_view LIBRARY_NOTE = "走过的路，随时可以再看一遍。";
inline constexpr std::string_view LIBRARY_LOCKED = "未解锁";

// A chapter row's text: "%02d  ·  %s" (numbered from 1) when open, else "未解锁".
std::string chapter_row_text(int index, bool open);

class StoryLibrary : public Screen {
public:
    StoryLibrary();

    void enter(Game& game) override;
    void update(Game& game, double delta) override;
    bool input(Game& game, const InputEvent& event) override;
    void back(Game& game) override;
    void layout(Game& game) override;

private:
    void place(Game& game);
};

}  // namespace yw::screens
