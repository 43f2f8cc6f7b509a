#pragma once
// The real window, drawn with SFML (OpenGL), and the real sound device. SFML stays inside the
// platform's .cpp files; the rest of the game sees only Platform.

#include <memory>

#include "platform/platform.h"

namespace yw {

// True when an X display can be opened (SFML aborts the process when it cannot, so this is
// asked first).
bool display_available();

// Opens the window; null when no display is available.
std::unique_ptr<Platform> open_sfml_platform(const PlatformOptions& options);

// The SFML sound device when an audio device can be opened, else the null device.
std::unique_ptr<AudioDevice> open_audio_device();

}  // namespace yw
