#include "shell/controls.h"

#include "shell/services.h"

namespace yw {

void Controls::track(const InputEvent& event) {
    if (event.type == InputType::KeyPressed) held_.insert(event.key);
    if (event.type == InputType::KeyReleased) held_.erase(event.key);
    if (event.type == InputType::FocusLost) held_.clear();
}

int Controls::direction() const {
    if (pad) return pad->direction();
    const int right = (held(Key::D) || held(Key::Right)) ? 1 : 0;
    const int left = (held(Key::A) || held(Key::Left)) ? 1 : 0;
    return right - left;
}

}  // namespace yw
