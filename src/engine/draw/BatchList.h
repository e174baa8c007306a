#pragma once

#include "engine/draw/Image.h"
#include "engine/draw/Shader.h"

#include <span>

namespace wuxia {

/// A corner as GL gets it.
struct Vertex {
    Point position; ///< In pixels from the bottom-left corner of the viewport.
    Point texCoord;
    Pixel color; ///< Premultiplied; with an alpha of 0 it adds light.
    float gray = 0;
};

/// What a batch does with the stencil buffer, whose value at a pixel is the number of clips that it lies in.
enum class StencilStep : std::uint8_t {
    Test,  ///< Draws where the value is the level.
    Raise, ///< Raises the level by one.
    Lower, ///< Lowers it by one.
    Reset  ///< Brings higher values back to the level.
};

/// All that GL cannot change within one draw call.
struct DrawState {
    unsigned texture = 0;
    const Shader* shader = nullptr;
    float alphaThreshold = 1;
    StencilStep stencilStep = StencilStep::Test;
    std::uint8_t stencilLevel = 0;
    bool blended = true;
    bool smooth = true;

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    bool hasGray = false;
    std::vector<Vertex> vertices; ///< Three to a triangle.
};

/// Sorts the shapes of a frame into batches. A shape joins the earliest batch of its state that nothing beneath it
/// comes after, so the picture is the one that drawing in order would give, however the textures alternate.
/// A coarse grid remembers the last batch that touched each part of the view.
class BatchList {
public:
    /// Starts anew, keeping the memory.
    void reset(Size viewPixels);
    void clear();

    /// Adds a convex polygon that lies within `bounds`.
    void add(const DrawState& state, const Rect& bounds, std::span<const Vertex> polygon);
    /// Makes all that the batches draw as dark as black of this opacity over them would, by their colours, since the
    /// frame starts black and blending is linear in them. Changes nothing and returns false when a batch has a shader
    /// of its own, which need not be linear.
    bool darken(std::uint8_t opacity);

    std::span<const Batch> batches() const { return {m_batches.data(), m_count}; }

private:
    static constexpr int kColumns = 96;
    static constexpr int kRows = 64;

    std::size_t batchFor(const DrawState& state, std::size_t earliest);

    std::vector<Batch> m_batches;
    std::size_t m_count = 0;
    Point m_cellsPerPixel;
    std::uint16_t m_lastBatch[kRows][kColumns] = {};
};

} // namespace wuxia
