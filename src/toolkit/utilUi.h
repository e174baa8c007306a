#pragma once

#include "engine/draw/Shader.h"
#include "engine/graph/Node.h"

namespace wuxia::utilUi {

/// Grey mode for one node, and for a node with all its descendants.
void setOneNodeGrayScale(Node* node);
void resetOneNodeShader(Node* node);
void setNodeGrayScale(Node* node, bool gray = true);
void resetNodeShader(Node* node);
/// Applies the function to every descendant.
void setChildShaderProgram(Node* node, void (*apply)(Node*));

/// Lets a fade of this node reach everything in it.
void setAllCascadeOpacityEnabled(Node* node, bool enabled = true);

inline bool getIsReallyVisible(const Node* node)
{
    return node && node->isShown();
}

inline Rect getWorldSpaceBoundingBox(const Node* node)
{
    return node->getWorldBounds();
}

/// The size of a text on one line.
Size getLabelTTFSize(std::string_view text, float fontSize);
float getLabelTTFLength(std::string_view text, float fontSize);
float getLabelTTFLineHeight(std::string_view text, float fontSize);

} // namespace wuxia::utilUi

namespace wuxia::utilShader {

/// Outlines whatever a sprite shows, at the cost of a draw call. Labels outline themselves more cheaply.
ShaderPtr getStrokeProgramState(float outlineSize, Color outlineColor, Size textureSize, Color foregroundColor);

} // namespace wuxia::utilShader
