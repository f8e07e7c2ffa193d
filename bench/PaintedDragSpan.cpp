#include "PaintedDragSpan.h"

#include "ChildProgram.h"

#include <thread>

namespace kurvano::bench {

namespace {

using namespace std::chrono_literals;

// Idle: no damage for this long. Long enough for the toolkit's deferred
// paint after an event, short beside a span.
constexpr auto Quiet = 50ms;
constexpr auto QuietAtMost = 2s;
// How long a move may take to show before it counts as not painted.
constexpr auto PaintTimeout = 1s;

// Sends moves first .. first + count - 1 of the path at the pace; returns
// how many of them were painted.
int PacedMoves(XSession& x, const DragPath& path, int first, int count, double rateHz) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rateHz));
    int painted = 0;
    auto due = Clock::now();
    for (int k = first; k < first + count; ++k) {
        std::this_thread::sleep_until(due);
        // What is left of the last paint's reports belongs to it.
        x.TakeDamage();
        const auto sent = Clock::now();
        x.MoveTo(path(k));
        if (x.WaitForDamage(sent + PaintTimeout))
            ++painted;
        // A mouse that was held up does not send the moves it missed.
        due = std::max(due + period, Clock::now());
    }
    return painted;
}

} // namespace

SpanFigures MeasureDragSpan(XSession& x, pid_t programPid, pid_t serverPid, WindowPoint start,
                            const DragPath& path, const DragPacing& pacing) {
    x.MoveTo(start);
    x.Sync();
    x.WaitForQuiet(Quiet, Clock::now() + QuietAtMost);
    x.LeftButton(true);
    x.Sync();
    x.WaitForQuiet(Quiet, Clock::now() + QuietAtMost);
    PacedMoves(x, path, 0, pacing.WarmUpMoves, pacing.RateHz);
    x.WaitForQuiet(Quiet, Clock::now() + QuietAtMost);

    const auto programBefore = ProcessCpuNanoseconds(programPid);
    const auto serverBefore = serverPid != 0 ? ProcessCpuNanoseconds(serverPid) : std::nullopt;
    SpanFigures figures;
    figures.Moves = pacing.Moves;
    figures.PaintedMoves = PacedMoves(x, path, pacing.WarmUpMoves, pacing.Moves, pacing.RateHz);
    // Whatever the last move still sets off is part of its cost.
    x.WaitForQuiet(Quiet, Clock::now() + QuietAtMost);
    const auto programAfter = ProcessCpuNanoseconds(programPid);
    const auto serverAfter = serverPid != 0 ? ProcessCpuNanoseconds(serverPid) : std::nullopt;

    const auto perMove = [&](std::optional<std::int64_t> before,
                             std::optional<std::int64_t> after) {
        if (!before || !after || pacing.Moves == 0)
            return 0.0;
        return static_cast<double>(*after - *before) / 1000.0 / pacing.Moves;
    };
    figures.ProgramMicroseconds = perMove(programBefore, programAfter);
    figures.ServerMicroseconds = perMove(serverBefore, serverAfter);
    return figures;
}

} // namespace kurvano::bench
