#pragma once
// The figures of the painted drag benchmark, span by span, and the table
// made of them: for each case the best span of the program, the best span
// of the minimal widget, their ratio, and the median of the ratios of each
// span to the minimal widget's span just before it.

#include "DragFigures.h"

#include <map>
#include <string>
#include <vector>

namespace kurvano::bench {

// One line of the table. Best: the span whose program used the least CPU
// per move, the machine being shared; the moves are those of all spans.
struct DragRow {
    std::string Name;
    SpanFigures Best;
    int Moves = 0;
    int PaintedMoves = 0;
    double Ratio = 0;  // the best span over the minimal widget's best
    double Paired = 0; // the median of each span over its minimal widget's span
};

class DragResults {
public:
    // A span of the program in one case and the minimal widget's span that
    // was measured just before it.
    void Add(const std::string& name, const SpanFigures& program, const SpanFigures& floor);
    bool AnyUnpainted() const;
    // The minimal widget's line, of all its spans (no ratios).
    DragRow Floor() const;
    // A line for each case, in the order the cases were first added.
    std::vector<DragRow> Rows() const;
    void Print(const std::string& heading) const;

private:
    struct Pair {
        SpanFigures Program;
        SpanFigures Floor;
    };
    std::vector<std::string> order_;
    std::map<std::string, std::vector<Pair>> pairs_;
};

} // namespace kurvano::bench
