#pragma once
// Plain records of the painted drag benchmark: a point of a window, how the
// pointer moves are paced, and what one measured span of moves cost.

namespace kurvano::bench {

struct WindowPoint {
    int X = 0;
    int Y = 0;
};

struct DragPacing {
    int Moves = 200;      // measured moves
    int WarmUpMoves = 25; // moves before the measurement, not counted
    double RateHz = 125;  // the pointer's report rate
};

struct SpanFigures {
    double ProgramMicroseconds = 0; // per move
    double ServerMicroseconds = 0;  // per move; 0 when the server is not known
    int Moves = 0;
    int PaintedMoves = 0; // moves after which the window was damaged
};

} // namespace kurvano::bench
