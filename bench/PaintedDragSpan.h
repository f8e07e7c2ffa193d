#pragma once
// One measured span of a drag under the X server: the left button held on a
// point, then pointer moves paced as a mouse sends them, each waited for
// until the window shows it; the CPU time of the program and of the X server
// over the span, per move.

#include "DragFigures.h"
#include "XSession.h"

#include <functional>
#include <sys/types.h>

namespace kurvano::bench {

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
