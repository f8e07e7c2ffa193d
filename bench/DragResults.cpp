#include "DragResults.h"

#include <algorithm>
#include <cstdio>

namespace kurvano::bench {

namespace {

// The best of some spans: the one whose program used the least CPU per
// move, the machine being shared; with the painted moves of all of them.
struct Best {
    SpanFigures Figures;
    int Moves = 0;
    int PaintedMoves = 0;
};

template <typename Figures> Best BestOf(const std::vector<Figures>& spans) {
    Best best;
    for (const SpanFigures& span : spans) {
        if (best.Moves == 0 || span.ProgramMicroseconds < best.Figures.ProgramMicroseconds)
            best.Figures = span;
        best.Moves += span.Moves;
        best.PaintedMoves += span.PaintedMoves;
    }
    return best;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const std::string& name, const Best& best) {
    std::printf("  %-24s %10.1f %11.1f %10d/%-5d", name.c_str(), best.Figures.ProgramMicroseconds,
                best.Figures.ServerMicroseconds, best.PaintedMoves, best.Moves);
}

} // namespace

void DragResults::Add(const std::string& name, const SpanFigures& program,
                      const SpanFigures& floor) {
    if (pairs_.find(name) == pairs_.end())
        order_.push_back(name);
    pairs_[name].push_back({program, floor});
}

bool DragResults::AnyUnpainted() const {
    for (const auto& [name, pairs] : pairs_)
        for (const Pair& pair : pairs)
            if (pair.Program.PaintedMoves != pair.Program.Moves ||
                pair.Floor.PaintedMoves != pair.Floor.Moves)
                return true;
    return false;
}

void DragResults::Print(const std::string& heading) const {
    std::vector<SpanFigures> floors;
    for (const auto& [name, pairs] : pairs_)
        for (const Pair& pair : pairs)
            floors.push_back(pair.Floor);
    const Best floor = BestOf(floors);
    std::printf("\n%s\n", heading.c_str());
    std::printf("  %-24s %10s %11s %16s %6s %6s %5s\n", "what", "program us", "X server us",
                "painted moves", "ratio", "paired", "goal");
    PrintRow("minimal widget", floor);
    std::printf("\n");
    for (const std::string& name : order_) {
        const std::vector<Pair>& pairs = pairs_.at(name);
        std::vector<SpanFigures> spans;
        std::vector<double> ratios;
        for (const Pair& pair : pairs) {
            spans.push_back(pair.Program);
            if (pair.Floor.ProgramMicroseconds > 0)
                ratios.push_back(pair.Program.ProgramMicroseconds / pair.Floor.ProgramMicroseconds);
        }
        const Best best = BestOf(spans);
        PrintRow(name, best);
        const double floorMicroseconds = floor.Figures.ProgramMicroseconds;
        std::printf(" %6.2f %6.2f %5.1f\n",
                    floorMicroseconds > 0 ? best.Figures.ProgramMicroseconds / floorMicroseconds
                                          : 0.0,
                    Median(ratios), 1.3);
    }
    std::printf("ratio: the program's best CPU per move over the minimal widget's best; paired: "
                "the median\nof each span's over the minimal widget's span just before it\n");
}

} // namespace kurvano::bench
