/*
 * Collects pairs of spans by case and turns them into table rows. Add stores each pair; Floor and
 * Rows compute their figures afresh from the stored pairs, and Print formats the results. Ratio
 * compares two minima that may come from different moments, while Paired compares spans measured
 * next to each other, so a change in machine load affects them differently.
 */
#include "DragResults.h"

#include <algorithm>
#include <cstdio>

namespace kurvano::bench {

namespace {

// Best starts at zero and gives way to the first measured span; after that only a strictly lower
// figure replaces it. Program figures of 300, 0 and 280 give 280, yet the moves of all three spans
// are added up.
DragRow BestOf(const std::string& name, const std::vector<SpanFigures>& spans) {
    DragRow row;
    row.Name = name;
    for (const SpanFigures& span : spans) {
        // A span that measured nothing (its process gone) is no best.
        const bool measured = span.ProgramMicroseconds > 0;
        if (measured && (row.Best.ProgramMicroseconds <= 0 ||
                         span.ProgramMicroseconds < row.Best.ProgramMicroseconds))
            row.Best = span;
        row.Moves += span.Moves;
        row.PaintedMoves += span.PaintedMoves;
    }
    return row;
}

// Sorts its own copy, leaving the caller's order alone. The values 4, 1, 3, 2 give (2 + 3) / 2 =
// 2.5; an empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A ratio of CPU figures; 0 where the floor is unknown.
double Over(double program, double floor) {
    return floor > 0 ? program / floor : 0.0;
}

void PrintFigures(const DragRow& row) {
    std::printf("  %-24s %10.1f %11.1f %10d/%-5d", row.Name.c_str(), row.Best.ProgramMicroseconds,
                row.Best.ServerMicroseconds, row.PaintedMoves, row.Moves);
}

} // namespace

void DragResults::Add(const std::string& name, const SpanFigures& program,
                      const SpanFigures& floor) {
    // Tested before pairs_[name] creates the entry. The map sorts by name, so order_ alone
    // remembers which case came first.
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

DragRow DragResults::Floor() const {
    std::vector<SpanFigures> floors;
    for (const std::string& name : order_)
        for (const Pair& pair : pairs_.at(name))
            floors.push_back(pair.Floor);
    return BestOf("minimal widget", floors);
}

std::vector<DragRow> DragResults::Rows() const {
    const double floor = Floor().Best.ProgramMicroseconds;
    std::vector<DragRow> rows;
    for (const std::string& name : order_) {
        std::vector<SpanFigures> spans;
        std::vector<double> ratios;
        for (const Pair& pair : pairs_.at(name)) {
            spans.push_back(pair.Program);
            // A zero floor would make Over return 0 and pull the median down, so such a pair is
            // left out.
            if (pair.Floor.ProgramMicroseconds > 0)
                ratios.push_back(
                    Over(pair.Program.ProgramMicroseconds, pair.Floor.ProgramMicroseconds));
        }
        DragRow row = BestOf(name, spans);
        row.Ratio = Over(row.Best.ProgramMicroseconds, floor);
        row.Paired = Median(ratios);
        rows.push_back(row);
    }
    return rows;
}

void DragResults::Print(const std::string& heading) const {
    std::printf("\n%s\n", heading.c_str());
    std::printf("  %-24s %10s %11s %16s %6s %6s %5s\n", "what", "program us", "X server us",
                "painted moves", "ratio", "paired", "goal");
    PrintFigures(Floor());
    std::printf("\n");
    for (const DragRow& row : Rows()) {
        PrintFigures(row);
        // The goal is only printed; no row is checked against it.
        std::printf(" %6.2f %6.2f %5.1f\n", row.Ratio, row.Paired, 1.3);
    }
    std::printf("ratio: the program's best CPU per move over the minimal widget's best; paired: "
                "the median\nof each span's over the minimal widget's span just before it\n");
}

} // namespace kurvano::bench
