/*
 * Chooses the backend at run time; when no window is wanted or SFML gives none, the null platform
 * takes over.
 */
#include "platform/null_platform.h"
#include "platform/platform.h"
#include "platform/sfml_platform.h"

namespace yw {

std::unique_ptr<Platform> open_platform(const PlatformOptions& options, bool want_window) {
    if (want_window) {
        if (std::unique_ptr<Platform> window = open_sfml_platform(options)) return window;
    }
    return std::make_unique<NullPlatform>(options);
}

}  // namespace yw
