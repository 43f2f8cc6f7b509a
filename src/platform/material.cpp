/*
 * Stores shader parameters by name, where setting one again replaces its value, even with another
 * type.
 */
#include "platform/material.h"

namespace yw {

void Material::set(std::string_view name, ShaderParam value) {
    // The map's transparent comparison finds a string_view without building a string.
    auto it = params_.find(name);
    if (it == params_.end()) {
        params_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

const ShaderParam* Material::get(std::string_view name) const {
    auto it = params_.find(name);
    return it == params_.end() ? nullptr : &it->second;
}

}  // namespace yw
