#pragma once
// The vertex set: up to ten vertices on the 410 x 290 plot and the small
// indices that tie mouse editing, the position readout and the sampler to it.
// Entry numbers are 1-based at every interface; 0 means "none".

#include <array>
#include <cstdint>
#include <span>

namespace kurvano {

struct Vertex {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

inline constexpr int MaxVertices = 10;

// Bounds of the field in which vertices live (inclusive).
inline constexpr std::int32_t FieldLeft = 10;
inline constexpr std::int32_t FieldRight = 400;
inline constexpr std::int32_t FieldTop = 10;
inline constexpr std::int32_t FieldBottom = 280;

// Size of the plot surface in pixels.
inline constexpr std::int32_t PlotWidth = 410;
inline constexpr std::int32_t PlotHeight = 290;

// ShownHoverIndex value that forces the next hover move to rewrite the readout.
inline constexpr std::uint8_t ForceReadoutRewrite = 255;

struct PlotState {
    std::array<Vertex, MaxVertices> VertexTable{}; // entry k is VertexTable[k - 1]
    std::uint8_t VertexCount = 0;
    std::uint8_t SampleStep = 0;
    std::uint8_t DragIndex = 0;
    std::uint8_t ShownHoverIndex = 0;
    std::uint8_t HoverIndex = 0;

    // The number of live entries as far as the table reaches.
    int LiveCount() const { return VertexCount < MaxVertices ? VertexCount : MaxVertices; }

    // Entry k, 1 <= k <= MaxVertices.
    Vertex& Entry(int k) { return VertexTable[static_cast<std::size_t>(k - 1)]; }
    const Vertex& Entry(int k) const { return VertexTable[static_cast<std::size_t>(k - 1)]; }
};

// Makes the vertices, in their order, entries 1 ... n of the table and n the
// vertex count; the sampling step and the drag and hover indices stay as they
// are. Vertices past MaxVertices are not taken.
void SetVertices(PlotState& state, std::span<const Vertex> vertices);

// Number of the first entry among 1 ... count whose 17 x 17 hit box
// (X - 8 ... X + 8 by Y - 8 ... Y + 8) contains (x, y), or 0.
std::uint8_t VertexAt(const PlotState& state, std::int32_t x, std::int32_t y, std::int32_t count);

// Number of the first entry among 1 ... count whose 17-pixel column
// (X - 8 ... X + 8) contains x, or 0.
std::uint8_t VertexInColumn(const PlotState& state, std::int32_t x, std::int32_t count);

// Orders entries 1 ... VertexCount by X with the fixed exchange loop;
// DragIndex keeps naming the vertex it named.
void SortVertices(PlotState& state);

// Where the dragged entry k is to be stored for the pointer at (x, y): inside
// the field and at least 9 pixels from both neighbours. The table is sorted.
Vertex ClampDragPosition(const PlotState& state, int k, std::int32_t x, std::int32_t y);

// The add rule: a vertex may be added at (x, y) while fewer than ten are live,
// no live vertex is within 8 pixels of x, 11 < x < 400 and 10 < y < 280.
bool CanAddVertex(const PlotState& state, std::int32_t x, std::int32_t y);

} // namespace kurvano
