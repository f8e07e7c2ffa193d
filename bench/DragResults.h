#pragma once
// The figures of the painted drag benchmark, span by span, and the table
// made of them: for each case the best span of the program, the best span
// of the minimal widget, their ratio, and the median of the ratios of each
// span to the minimal widget's span just before it.

#include "PaintedDragSpan.h"

#include <map>
#include <string>
#include <vector>

namespace kurvano::bench {

class DragResults {
public:
    // A span of the program in one case and the minimal widget's span that
    // was measured just before it.
    void Add(const std::string& name, const SpanFigures& program, const SpanFigures& floor);
    bool AnyUnpainted() const;
    // The table, in the order the cases were first added.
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
