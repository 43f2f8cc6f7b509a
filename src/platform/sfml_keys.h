#pragma once
// SFML's key and button codes to the game's.

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

#include "platform/keys.h"

namespace yw {

Key key_from_sfml(sf::Keyboard::Key key);
// MouseButton::Count for buttons the game does not use.
MouseButton button_from_sfml(sf::Mouse::Button button);

}  // namespace yw
