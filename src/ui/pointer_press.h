#pragma once
// The press that works a widget, for every widget alike: the left mouse button, or a finger.

#include "platform/input_event.h"

namespace yw::ui {

inline bool is_left_press(const InputEvent& e) {
    return (e.type == InputType::MouseButtonPressed && e.button == MouseButton::Left) ||
           e.type == InputType::TouchDown;
}

inline bool is_left_release(const InputEvent& e) {
    return (e.type == InputType::MouseButtonReleased && e.button == MouseButton::Left) ||
           e.type == InputType::TouchUp;
}

}  // namespace yw::ui
