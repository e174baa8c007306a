#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wuxia {

/// A fragment shader with the values of its uniforms. Shaders of one name share one compiled program.
///
/// The source is GLSL ES 1.00 without a precision line. It may declare `uniform sampler2D u_texture`, `varying vec2
/// v_texCoord` and `varying vec4 v_color`, which come from the attributes a_texCoord and a_color. Texels, v_color and
/// the result are premultiplied by alpha.
struct Shader {
    std::string name;
    std::string fragmentSource;
    /// One to four numbers each: float, vec2, vec3 or vec4.
    std::map<std::string, std::vector<float>> uniforms;
};

using ShaderPtr = std::shared_ptr<const Shader>;

} // namespace wuxia
