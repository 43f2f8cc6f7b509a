#include "platform/null_platform.h"
#include "platform/platform.h"

namespace yw {

std::unique_ptr<Platform> open_platform(const PlatformOptions& options, bool) {
    return std::make_unique<NullPlatform>(options);
}

}  // namespace yw
