#pragma once
// Key and pointer events sent to the game's window through a second connection to the X
// server, as a keyboard and a mouse would deliver them.

#include <memory>

namespace yw::test {

enum class XKey { escape, d, space, e, j, enter };

class XInput {
public:
    XInput();
    ~XInput();
    // The mapped window of that size; false when there is none (or no display).
    bool find_window(int width, int height);
    void key(XKey key, bool down);
    void move(int x, int y);
    void button(int x, int y, bool down);

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace yw::test
