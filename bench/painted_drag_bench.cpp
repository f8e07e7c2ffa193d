// The CPU a painted drag move costs under a real X server: the program and,
// beside it, a minimal widget that only repaints a 410 x 290 picture on each
// move (the toolkit's own floor), each driven by XTest pointer moves as a
// mouse sends them, each move waited for until the window shows it.
//
// usage: painted_drag_bench [--moves N] [--warm-up N] [--rounds N] [--rate HZ]
//                           KURVANO MINIMAL WORK_DIR
//
// Runs inside an X session (DISPLAY). The program opens a vertex file of ten
// vertices written to WORK_DIR and vertex 4 is dragged, at Precision 10 and
// 1 with each method, set through the keyboard as a user sets them. After
// each drag, with "Show Pos." unticked for a last move, the plot is written
// to WORK_DIR as NAME.ppm beside NAME.args, the kurvano-render arguments of
// the same picture, for the caller to compare. Each drag of the program
// follows one of the minimal widget, the two running side by side; the
// figures are the best rounds', since the machine may be busy. Exit status 1
// when a move went unpainted or a program did not behave.

#include "ChildProgram.h"
#include "DragResults.h"
#include "PaintedDragSpan.h"
#include "XSession.h"

#include <X11/keysym.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace kurvano::bench;
using namespace std::chrono_literals;

constexpr int PlotWidth = 410;
constexpr int PlotHeight = 290;

// The ten vertices of the drag (those of the offscreen drag benchmark); the
// pointer grabs vertex 4 and moves it within its neighbours' bounds.
const std::vector<WindowPoint> TenVertices = {{30, 189},  {56, 184},  {70, 156},  {133, 80},
                                              {194, 157}, {228, 200}, {264, 190}, {285, 165},
                                              {354, 120}, {380, 178}};
constexpr std::size_t Dragged = 3;
// Where the last, pictured move of a drag puts it, and how long the window
// must be quiet before it is pictured.
constexpr WindowPoint PicturedAt{120, 150};
constexpr auto PictureQuiet = 300ms;

// Back and forth along a slanted line inside vertex 4's bounds (x 79 ... 185),
// one pixel in x and three in y a move, so that every move moves the curve.
WindowPoint DragPosition(int k) {
    constexpr int steps = 63;
    const int t = k % (2 * steps);
    const int n = t <= steps ? t : 2 * steps - t;
    return {90 + n, 40 + 3 * n};
}

struct Options {
    DragPacing Pacing;
    int Rounds = 8;
    std::string Program;
    std::string Minimal;
    std::string WorkDir;
};

[[noreturn]] void Usage() {
    std::fputs("usage: painted_drag_bench [--moves N] [--warm-up N] [--rounds N] [--rate HZ] "
               "KURVANO MINIMAL WORK_DIR\n",
               stderr);
    std::exit(2);
}

// The option's value, a positive number, or the usage message.
double PositiveNumber(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !(value > 0) || value > 1e6)
        Usage();
    return value;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--moves" && hasValue)
            options.Pacing.Moves = static_cast<int>(PositiveNumber(argv[++i]));
        else if (word == "--warm-up" && hasValue)
            options.Pacing.WarmUpMoves = static_cast<int>(PositiveNumber(argv[++i]));
        else if (word == "--rounds" && hasValue)
            options.Rounds = static_cast<int>(PositiveNumber(argv[++i]));
        else if (word == "--rate" && hasValue)
            options.Pacing.RateHz = PositiveNumber(argv[++i]);
        else if (word.rfind("--", 0) == 0)
            Usage();
        else
            positional.push_back(word);
    }
    if (positional.size() != 3)
        Usage();
    options.Program = positional[0];
    options.Minimal = positional[1];
    options.WorkDir = positional[2];
    return options;
}

std::string VertexText(const std::vector<WindowPoint>& vertices, const char* apart) {
    std::string text;
    for (const WindowPoint& v : vertices)
        text += std::to_string(v.X) + "," + std::to_string(v.Y) + apart;
    return text;
}

struct DragCase {
    std::string Name; // also the file name of its picture
    bool Neville = false;
    int Precision = 10;
};

const std::vector<DragCase> ProgramCases = {
    {"lagrange-precision-10", false, 10},
    {"lagrange-precision-1", false, 1},
    {"neville-precision-10", true, 10},
    {"neville-precision-1", true, 1},
};

void Report(const std::string& name, const SpanFigures& figures) {
    std::fprintf(stderr, "  %-22s program %7.1f us  X server %7.1f us  painted %d of %d\n",
                 name.c_str(), figures.ProgramMicroseconds, figures.ServerMicroseconds,
                 figures.PaintedMoves, figures.Moves);
}

bool Fail(const std::string& why) {
    std::fprintf(stderr, "painted_drag_bench: %s\n", why.c_str());
    return false;
}

// A started program's window, once it is shown and idle.
std::optional<XSession::Target> WindowOf(XSession& x, const ChildProgram& child,
                                         const std::string& what) {
    const auto target = x.FindWindowOf(child.Pid(), Clock::now() + 30s);
    if (!target) {
        Fail(what + " showed no window");
        return std::nullopt;
    }
    x.Drive(*target);
    x.WaitForQuiet(200ms, Clock::now() + 5s);
    return target;
}

// Drives the window, settled after being raised.
void DriveSettled(XSession& x, const XSession::Target& target) {
    x.Drive(target);
    x.WaitForQuiet(100ms, Clock::now() + 5s);
}

// Ends a program with Esc, as a user would; true when it ended with status 0.
// A program that holds unsaved work asks first: Discard (Alt+D) answers,
// sent until the question has the keyboard and the program ends.
bool EndWithEsc(XSession& x, const XSession::Target& target, ChildProgram& child,
                const std::string& what, bool unsavedWork = false) {
    x.Drive(target);
    x.Key(XK_Escape);
    std::optional<int> status;
    for (int tries = 0; unsavedWork && !status && tries < 20; ++tries) {
        x.Key(XK_d, true);
        status = child.WaitForEnd(500ms);
    }
    if (!status)
        status = child.WaitForEnd(10s);
    if (!status)
        return Fail(what + " did not end on Esc");
    if (*status != 0)
        return Fail(what + " ended with status " + std::to_string(*status));
    return true;
}

// Drops the vertex where it was grabbed: every drag starts from the same set.
void DropAtStart(XSession& x) {
    x.MoveTo(TenVertices[Dragged]);
    x.WaitForDamage(Clock::now() + 1s);
    x.LeftButton(false);
    x.Sync();
    x.WaitForQuiet(100ms, Clock::now() + 5s);
}

// The minimal widget's own count: every move sent with the button held,
// and at least as many paints (the first show adds its own).
bool CheckMinimalCount(const ChildProgram& minimal, long sent) {
    long moves = -1;
    long paints = -1;
    if (std::sscanf(minimal.Output().c_str(), "moves %ld paints %ld", &moves, &paints) != 2)
        return Fail("the minimal widget did not say what it painted");
    if (moves != sent || paints < moves)
        return Fail("the minimal widget received " + std::to_string(moves) + " of " +
                    std::to_string(sent) + " moves and painted " + std::to_string(paints));
    return true;
}

// Precision and method through the keyboard: Alt+R (which selects the
// field's text) and the digits, then Alt+L or Alt+N, which also takes the
// focus out of the field, so that no text cursor blinks during the drag.
void SetPrecisionAndMethod(XSession& x, const DragCase& drag) {
    x.Key(XK_r, true);
    for (const char digit : std::to_string(drag.Precision))
        x.Key(static_cast<unsigned long>(XK_0 + (digit - '0')));
    x.Key(drag.Neville ? XK_n : XK_l, true);
    x.Sync();
    x.WaitForQuiet(100ms, Clock::now() + 5s);
}

// With "Show Pos." unticked (Alt+S) for one more move, so that no readout
// covers the plot, the plot as it stands and the kurvano-render arguments of
// the picture it must be; the box is ticked again afterwards.
bool WritePicture(XSession& x, const Options& options, const DragCase& drag) {
    // Settled long enough that a busy machine's late paint of the box is not
    // taken for the move's.
    x.Key(XK_s, true);
    x.Sync();
    x.WaitForQuiet(PictureQuiet, Clock::now() + 5s);
    x.TakeDamage();
    x.MoveTo(PicturedAt);
    if (!x.WaitForDamage(Clock::now() + 5s))
        return Fail("the move before the picture was not painted");
    x.WaitForQuiet(PictureQuiet, Clock::now() + 5s);
    const std::string base = options.WorkDir + "/" + drag.Name;
    if (!x.Snapshot(PlotWidth, PlotHeight, base + ".ppm"))
        return Fail("cannot take the plot's picture into " + base + ".ppm");
    std::vector<WindowPoint> moved = TenVertices;
    moved[Dragged] = PicturedAt;
    std::ofstream args(base + ".args");
    args << "--method " << (drag.Neville ? "neville" : "lagrange") << " --step " << drag.Precision
         << " " << VertexText(moved, " ") << "\n";
    x.Key(XK_s, true);
    x.Sync();
    x.WaitForQuiet(100ms, Clock::now() + 5s);
    return static_cast<bool>(args.flush());
}

std::string Heading(const Options& options, bool serverKnown) {
    const DragPacing& pacing = options.Pacing;
    std::string heading =
        "Painted drag move under the X server, ten vertices, vertex 4 dragged\n(pointer moves "
        "at " +
        std::to_string(static_cast<int>(pacing.RateHz)) + " Hz, " + std::to_string(pacing.Moves) +
        " a span after " + std::to_string(pacing.WarmUpMoves) +
        " unmeasured; CPU per move, best of " + std::to_string(options.Rounds) + " rounds)";
    if (!serverKnown)
        heading += "\n(the X server's process is not known: its figure is left out)";
    return heading;
}

int Run(const Options& options) {
    XSession x;
    const std::string vertexFile = options.WorkDir + "/ten-vertices.kurvano";
    {
        std::ofstream file(vertexFile);
        file << "# ten vertices, vertex 4 is dragged\n" << VertexText(TenVertices, "\n");
        if (!file.flush())
            return Fail("cannot write " + vertexFile), 1;
    }
    // Both run side by side, and each drag of the program follows one of the
    // minimal widget, so that the two are measured as close in time as can
    // be: a busy spell of the machine spoils a pair, not one side.
    ChildProgram minimal({options.Minimal});
    const auto minimalWindow = WindowOf(x, minimal, "the minimal widget");
    ChildProgram program({options.Program, vertexFile});
    const auto programWindow = WindowOf(x, program, "the program");
    if (!minimalWindow || !programWindow)
        return 1;
    const pid_t server = x.ServerPid();
    const WindowPoint start = TenVertices[Dragged];
    DragResults results;
    for (int round = 1; round <= options.Rounds; ++round) {
        std::fprintf(stderr, "round %d of %d\n", round, options.Rounds);
        for (const DragCase& drag : ProgramCases) {
            DriveSettled(x, *minimalWindow);
            const SpanFigures floor =
                MeasureDragSpan(x, minimal.Pid(), server, start, DragPosition, options.Pacing);
            DropAtStart(x);
            Report("minimal widget", floor);

            DriveSettled(x, *programWindow);
            SetPrecisionAndMethod(x, drag);
            const SpanFigures figures =
                MeasureDragSpan(x, program.Pid(), server, start, DragPosition, options.Pacing);
            Report(drag.Name, figures);
            const bool pictured = WritePicture(x, options, drag);
            DropAtStart(x);
            if (!pictured)
                return 1;
            results.Add(drag.Name, figures, floor);
        }
    }
    results.Print(Heading(options, server != 0));
    bool ok = EndWithEsc(x, *programWindow, program, "the program", true);
    ok = EndWithEsc(x, *minimalWindow, minimal, "the minimal widget") && ok;
    const long sent = static_cast<long>(options.Rounds) * static_cast<long>(ProgramCases.size()) *
                      (options.Pacing.WarmUpMoves + options.Pacing.Moves + 1);
    ok = ok && CheckMinimalCount(minimal, sent);
    if (results.AnyUnpainted())
        ok = Fail("some moves were not painted: their figures are not per painted move");
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "painted_drag_bench: %s\n", failure.what());
        return 1;
    }
}
