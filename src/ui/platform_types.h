#pragma once
// What the widget tree takes from the platform: colours, the canvas, input events, textures
// and the font system.
#include "core/geometry.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font_system.h"
#include "platform/input_event.h"
#include "platform/texture.h"
