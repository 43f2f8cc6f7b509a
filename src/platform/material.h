#pragma once
// A shader material: a GLSL program from the shaders folder (by name, "night_replay" for
// shaders/night_replay.frag, with night_replay.vert when there is one) and its named
// parameters. Parameters are read when the frame is rendered, so the last value set in a
// frame is the one every draw of that frame sees.
//
// Besides its own parameters every program receives:
//   texture       the picture being drawn (sampler2D; gl_TexCoord[0].xy is its coordinate)
//   window_size   vec2, the window in real pixels
//   canvas_size   vec2, the canvas in canvas pixels
//   canvas_scale  float, real pixels per canvas pixel
// gl_Color is the vertex colour. A screen copy or off-screen canvas passed as a parameter is
// read at gl_FragCoord.xy / window_size (device orientation, y up) for the pixel under the
// fragment.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/geometry.h"
#include "platform/color.h"

namespace yw {

class Texture;

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    constexpr bool operator==(const Vec3&) const = default;
};

// Uniform arrays: float[], vec2[] and vec4[] (up to the length the program declares).
struct FloatArray {
    std::vector<double> values;
    bool operator==(const FloatArray&) const = default;
};
struct Vec2Array {
    std::vector<Vec2> values;
    bool operator==(const Vec2Array&) const = default;
};
struct Vec4Array {
    std::vector<Color> values;
    bool operator==(const Vec4Array&) const = default;
};

// float, vec2, vec3, vec4 (a colour), sampler2D, or an array of floats, vec2s or vec4s.
using ShaderParam =
    std::variant<double, Vec2, Vec3, Color, const Texture*, FloatArray, Vec2Array, Vec4Array>;

class Material {
public:
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void set(std::string_view name, ShaderParam value);
    // Nothing when the parameter was never set.
    const ShaderParam* get(std::string_view name) const;
    const std::map<std::string, ShaderParam, std::less<>>& params() const { return params_; }

private:
    std::string shader_;
    std::map<std::string, ShaderParam, std::less<>> params_;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr make_material(std::string shader) {
    return std::make_shared<Material>(std::move(shader));
}

}  // namespace yw
