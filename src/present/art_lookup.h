#pragma once
// Looking up a key of the texture map in the shared region table.

#include <string_view>

#include "present/art_regions.h"

namespace yw::present {

inline const art::Region* find_region(std::string_view key) {
    for (const art::Region& r : art::TEXTURES)
        if (key == r.key) return &r;
    return nullptr;
}

}  // namespace yw::present
