#pragma once
// A screen that plugs into the game node: the pond menu, the level map, settings, the story
// player, the workshop. The game node keeps one instance per screen name and switches between
// them; a screen builds its widgets in `ui` on enter and reads and writes the game node's fields
// directly (it never owns the game node).

#include <string_view>

namespace yw {

class Canvas;
class Game;
struct InputEvent;

class Screen {
public:
    virtual ~Screen() = default;

    // Becomes the active screen: set up state and build widgets (`ui` is already cleared).
    virtual void enter(Game& game) = 0;
    // Another screen takes over; widgets need no tearing down (the next screen clears `ui`).
    virtual void exit(Game& /*game*/) {}
    // Once a frame while active, with the uncapped frame time.
    virtual void update(Game& /*game*/, double /*delta*/) {}
    // Input the widgets did not take; true when the screen used it.
    virtual bool input(Game& /*game*/, const InputEvent& /*event*/) { return false; }
    // World-space or full-canvas drawing of its own, before the interface layer.
    virtual void draw(Game& /*game*/, Canvas& /*canvas*/) {}
    // Asked before the program quits (the workshop's unsaved draft). False: the screen has
    // taken over (a confirmation dialog) and will call Game::quit itself when confirmed.
    virtual bool confirm_quit(Game& /*game*/) { return true; }
    // Steps of the frame that these screens run themselves: true to stop the game node's own
    // loop after update (the menu's pond, the story player).
    virtual bool runs_itself() const { return false; }
};

}  // namespace yw
