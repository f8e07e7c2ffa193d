#pragma once
// One measured span of a drag under the X server: the left button held on a
// point, then pointer moves paced as a mouse sends them, each waited for
// until the window shows it; the CPU time of the program and of the X server
// over the span, per move.

#include "XSession.h"

#include <functional>
#include <sys/types.h>

namespace kurvano::bench {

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

// The pointer position of move k of a drag.
using DragPath = std::function<WindowPoint(int k)>;

// Presses the left button at the start point and sends the warm-up and the
// measured moves along the path; the button stays held. A move counts as
// painted when the window is damaged after it and before the next; the next
// move waits for that (at most a second), never coming sooner
// than the rate allows nor in a burst to catch up. serverPid 0 skips the
// server's figure.
SpanFigures MeasureDragSpan(XSession& x, pid_t programPid, pid_t serverPid, WindowPoint start,
                            const DragPath& path, const DragPacing& pacing);

} // namespace kurvano::bench
