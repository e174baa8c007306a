/*
 * Helpers that switch grey drawing and opacity cascading for whole node trees, measure text, and
 * build a shader that outlines a texture. The grey functions apply one function to a node and
 * then, through setChildShaderProgram, to everything below it.
 */
#include "toolkit/utilUi.h"

#include "engine/text/TextLayout.h"

namespace wuxia::utilUi {

void setOneNodeGrayScale(Node* node)
{
    node->setGray(true);
}

void resetOneNodeShader(Node* node)
{
    node->setGray(false);
}

void setNodeGrayScale(Node* node, bool gray)
{
    // A plain function pointer, as setChildShaderProgram takes no lambda with captures.
    const auto apply = gray ? setOneNodeGrayScale : resetOneNodeShader;
    apply(node);
    setChildShaderProgram(node, apply);
}

void resetNodeShader(Node* node)
{
    setNodeGrayScale(node, false);
}

// Leaves the node itself out, so a caller that wants it included applies the function to it first,
// as setNodeGrayScale does.
void setChildShaderProgram(Node* node, void (*apply)(Node*))
{
    for (Node* child : node->getChildren())
        child->forEachInTree([apply](Node& descendant) { apply(&descendant); });
}

void setAllCascadeOpacityEnabled(Node* node, bool enabled)
{
    node->forEachInTree([enabled](Node& member) { member.setCascadeOpacityEnabled(enabled); });
}

Size getLabelTTFSize(std::string_view text, float fontSize)
{
    return measureText(text, fontSize);
}

float getLabelTTFLength(std::string_view text, float fontSize)
{
    return getLabelTTFSize(text, fontSize).width;
}

float getLabelTTFLineHeight(std::string_view text, float fontSize)
{
    return getLabelTTFSize(text, fontSize).height;
}

} // namespace wuxia::utilUi

namespace wuxia::utilShader {
namespace {

// Looks at twelve points, 30 degrees apart, on a circle around each pixel. Where the texture's own
// alpha is at least 0.5 it is drawn in the foreground colour; elsewhere the outline is drawn if
// one of the points reaches 0.5, and nothing otherwise. Dividing by textureSize turns the radius
// into texture coordinates: 2 on a texture 100 wide is 0.02.
constexpr const char* kStrokeSource = R"(
uniform sampler2D u_texture;
uniform float outLineSize;
uniform vec3 outLineColor;
uniform vec2 textureSize;
uniform vec3 foregroundColor;
varying vec2 v_texCoord;
varying vec4 v_color;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord) * vec4(foregroundColor, 1.0);
    float nearest = 0.0;
    for (int step = 0; step < 12; ++step) {
        float angle = radians(30.0 * float(step));
        vec2 offset = outLineSize * vec2(cos(angle), sin(angle)) / textureSize;
        nearest = max(nearest, texture2D(u_texture, v_texCoord + offset).a);
    }
    vec4 outline = nearest >= 0.5 ? vec4(outLineColor, 1.0) : vec4(0.0);
    gl_FragColor = v_color * (texel.a >= 0.5 ? texel : outline);
}
)";

// Scales 0 to 255 down to 0 to 1, so 51 becomes 0.2; alpha is left out, as the uniforms are vec3.
std::vector<float> channels(Color color)
{
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f};
}

} // namespace

// The names must match the uniforms in kStrokeSource, and outlineSize must be in the same unit as
// textureSize.
ShaderPtr getStrokeProgramState(float outlineSize, Color outlineColor, Size textureSize, Color foregroundColor)
{
    return std::make_shared<Shader>(Shader{"ShaderStroke",
                                           kStrokeSource,
                                           {{"outLineSize", {outlineSize}},
                                            {"outLineColor", channels(outlineColor)},
                                            {"textureSize", {textureSize.width, textureSize.height}},
                                            {"foregroundColor", channels(foregroundColor)}}});
}

} // namespace wuxia::utilShader
