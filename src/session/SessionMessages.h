#pragma once
// What the session tells the user in words, as message ids with their
// arguments: each front end words them in the user's language. The
// announcement after a change is for a screen reader; a refusal says why a
// key did nothing.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"

#include <cstdint>
#include <string>

namespace kurvano {

enum class SessionMessage : std::uint8_t {
    VertexAdded = 0,      // Index, At: "[k] (X,Y)" was added
    VertexRemoved = 1,    // Count: a vertex went, Count remain
    VertexMoved = 2,      // Index, At: a vertex now lies at At
    VerticesDrawn = 3,    // Count: random vertices drawn
    VerticesReplaced = 4, // Count: a whole set opened or pasted
    Undone = 5,           // Count: the set before the last change is back
    Redone = 6,           // Count
    VertexSelected = 7,   // Index, At: the keyboard selected it
    LastVertexStays = 8,  // refusal: the last vertex cannot be removed
    NoRoomForVertex = 9,  // refusal: the set is full, or no column is free
    NothingToUndo = 10,   // refusal
    NothingToRedo = 11,   // refusal
    ColumnTaken = 12,     // refusal: a press adds no vertex in a column another one holds
};
inline constexpr int SessionMessageCount = 13;

struct Announcement {
    SessionMessage Id = SessionMessage::VertexMoved;
    int Index = 0; // 1-based in x order, 0 where none is named
    Vertex At{0, 0};
    int Count = 0; // the vertices now on the plot
};

// The plot's description, in parts: "<method> curve, <count> vertices:
// <formula>"; the formula is empty without vertices ("no curve").
struct PlotSummary {
    InterpolationMethod Method = MethodLagrange;
    int Count = 0;
    std::string Formula;
};

} // namespace kurvano
