#pragma once
// The plot's input and pointer shapes in the session's own terms: each front
// end maps its toolkit's events and keys to these, and shows the cursor the
// session asks for with its toolkit's shape.

#include <cstdint>

namespace kurvano {

// What the pointer is: a finger covers many plot pixels, so a touch reaches
// further for a vertex than the mouse does.
enum class PointerKind : std::uint8_t { Mouse = 0, Pen = 1, Touch = 2 };

// The pointer's shape over the plot. The values are part of the page's
// interface.
enum class PlotCursor : std::uint8_t {
    Cross = 0,   // free field: a press adds a vertex (the plot's own cursor)
    Arrow = 1,   // a column taken by a vertex, or off the plot
    Hand = 2,    // over a vertex: a press grabs it
    SizeAll = 3, // a vertex is being dragged
};

// The keys of the focused plot. Moves go by one pixel, or by ten with the
// "large" flag (Shift on a keyboard).
enum class PlotKey : std::uint8_t {
    SelectPrevious = 0, // the vertex before in x order
    SelectNext = 1,     // the vertex after in x order
    SelectFirst = 2,
    SelectLast = 3,
    MoveLeft = 4,
    MoveRight = 5,
    MoveUp = 6,
    MoveDown = 7,
    Remove = 8, // the selected vertex goes (the last one stays)
    Add = 9,    // a vertex in the free column nearest the middle, selected
};
inline constexpr int PlotKeyCount = 10;

// The interactive byte of Interpolate and Redraw: a finished change is drawn
// at full precision, a drag step at the Precision step.
enum Interactive : std::uint8_t {
    FullPrecision = 0,
    DragStep = 1,
};

} // namespace kurvano
