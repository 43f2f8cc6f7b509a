#pragma once
// The privacy policy as a page over everything (touch devices open it from the settings page):
// the whole window in the night blue, the policy's text scrolling in a column inside margins
// that keep clear of notches, and "返回" under it. The text is the data file
// "assets/legal/privacy_policy.txt", shipped with the game.

#include <filesystem>
#include <string>

#include "ui/control.h"

namespace yw {
class Game;
}

namespace yw::screens {

inline constexpr const char* PRIVACY_FILE = "assets/legal/privacy_policy.txt";
inline constexpr const char* PRIVACY_FALLBACK = "无法加载完整隐私政策，请重新安装完整版本。";
inline constexpr const char* PRIVACY_PAGE = "PrivacyPage";

// The whole file under `resource_root`, or the fallback line when it is missing or blank.
std::string privacy_text(const std::filesystem::path& resource_root);

// Opens the page on top of the interface; a page already open stays the only one.
void open_privacy_page(Game& game);
// The open page, or null.
ui::Control* privacy_page(Game& game);
// Closes it; false when none was open.
bool close_privacy_page(Game& game);

}  // namespace yw::screens
