/*
 * Groups shapes by draw state without changing what covers what. add finds the highest batch index
 * in the grid cells under a shape, batchFor picks or opens a batch from there on, and the cells
 * then take its index. reset has to set the view size before the first add. Only the first m_count
 * batches count; those behind them wait with their vertex memory for reuse.
 */
#include "engine/draw/BatchList.h"

#include <algorithm>
#include <cstring>

namespace wuxia {

void BatchList::reset(Size viewPixels)
{
    // A view of 1920x1280 gives 0.05 both ways, so a cell covers 20x20 pixels.
    m_cellsPerPixel = {kColumns / viewPixels.width, kRows / viewPixels.height};
    clear();
}

void BatchList::clear()
{
    m_count = 0;
    // 0 stands for an untouched cell as well as for the first batch; either way the search starts
    // at 0.
    std::memset(m_lastBatch, 0, sizeof m_lastBatch);
}

void BatchList::add(const DrawState& state, const Rect& bounds, std::span<const Vertex> polygon)
{
    // Only pixel centres count, so shapes that merely touch share no cell through it.
    const auto cell = [](float position, int count) { return std::clamp(static_cast<int>(position), 0, count - 1); };
    // With 20-pixel cells, a shape from 0 to 20 ends in cell 0 (19.5 * 0.05 = 0.975) and its
    // neighbour from 20 starts in cell 1 (1.025). What lies outside the view counts for the border
    // cells.
    const int left = cell((std::floor(bounds.x) + 0.5f) * m_cellsPerPixel.x, kColumns);
    const int right = cell((std::ceil(bounds.maxX()) - 0.5f) * m_cellsPerPixel.x, kColumns);
    const int bottom = cell((std::floor(bounds.y) + 0.5f) * m_cellsPerPixel.y, kRows);
    const int top = cell((std::ceil(bounds.maxY()) - 0.5f) * m_cellsPerPixel.y, kRows);

    std::uint16_t earliest = 0;
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
            earliest = m_lastBatch[row][column] > earliest ? m_lastBatch[row][column] : earliest;

    const std::size_t index = batchFor(state, earliest);
    // The index is at least the highest one found, so no cell ever goes back to an earlier batch.
    for (int row = bottom; row <= top; ++row)
        for (int column = left; column <= right; ++column)
            m_lastBatch[row][column] = index;

    Batch& batch = m_batches[index];
    // The first corner speaks for the whole polygon, which must therefore not be empty.
    batch.hasGray |= polygon[0].gray != 0;
    // A fan around the first corner, right for convex shapes only: four corners give the triangles
    // 0 1 2 and 0 2 3.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        batch.vertices.push_back(polygon[0]);
        batch.vertices.push_back(polygon[i - 1]);
        batch.vertices.push_back(polygon[i]);
    }
}

bool BatchList::darken(std::uint8_t opacity)
{
    const std::span drawn{m_batches.data(), m_count};
    if (std::ranges::any_of(drawn, [](const Batch& batch) { return batch.state.shader != nullptr; }))
        return false;
    const int kept = 255 - opacity;
    const auto darkened = [kept](std::uint8_t channel) {
        // Adding 127 rounds to the nearest: channel 200 at opacity 128 gives (200 * 127 + 127) /
        // 255 = 100.
        return static_cast<std::uint8_t>((channel * kept + 127) / 255);
    };
    // Alpha stays, so each shape covers what is beneath it as much as before.
    for (Batch& batch : drawn)
        for (Vertex& corner : batch.vertices)
            corner.color = {darkened(corner.color.r), darkened(corner.color.g), darkened(corner.color.b),
                            corner.color.a};
    return true;
}

std::size_t BatchList::batchFor(const DrawState& state, std::size_t earliest)
{
    // Starting at earliest itself is right, since triangles within a batch are drawn in order. If
    // texture 2 in batch 1 covers texture 1 in batch 0, another shape of texture 1 on top of both
    // finds no match from 1 on and opens batch 2.
    for (std::size_t index = earliest; index < m_count; ++index)
        if (m_batches[index].state == state)
            return index;

    if (m_count == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_count];
    batch.state = state;
    batch.hasGray = false;
    // Clearing keeps the capacity, so a reused batch seldom has to allocate.
    batch.vertices.clear();
    return m_count++;
}

} // namespace wuxia
