#pragma once
// The plot as a screen reader meets it: an object named "Plot" whose short
// description says which curve it shows (the method and the number of
// vertices), with one child per vertex, a list item named by its readout
// text "[k] (X,Y)" in table order, and after them a child named "Formula"
// whose description is the curve's exact formula: read on request, not on
// every arrival at the plot. The announcer tells assistive technology of
// every change of the vertex set: vertices that came or went, vertices
// whose text changed, and the new descriptions.

#include "curve/PlotState.h"
#include "session/PlotSession.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kurvano {

// What the plot shows, read from its session when asked.
struct PlotContent {
    const PlotSession* Session = nullptr;
    const PlotState& Plot() const { return Session->Plot(); }
    // The vertex that the keyboard selected (1-based, 0 none).
    std::uint8_t Selected() const { return Session->Selected(); }
};

// "Lagrange curve, 3 vertices", the method as the selector names it.
QString PlotDescription(const PlotSummary& summary);
// The exact formula, "p(x) = ...", or "no curve".
QString FormulaDescription(const PlotSummary& summary);
// The names of the vertices, "[k] (X,Y)", in table order.
QStringList VertexNames(const PlotSession& session);

class PlotAccessible final : public QAccessibleWidget {
public:
    PlotAccessible(QWidget* plot, PlotContent content);
    ~PlotAccessible() override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    const PlotContent& Content() const { return content_; }
    // Whether the plot widget has the keyboard focus.
    bool HasKeyboardFocus() const;
    // The interface made for table entry index (0-based) while it was a
    // child, or null; it outlives the vertex, so that its removal can be
    // told.
    QAccessibleInterface* MadeChild(int index) const;
    // The formula's place among the children: after the vertices.
    int FormulaIndex() const;

private:
    PlotContent content_;
    // One interface per table entry, made when first asked for; registered
    // with the toolkit, which owns them until this interface goes.
    mutable std::array<QAccessibleInterface*, MaxVertices> vertices_{};
    mutable QAccessibleInterface* formula_ = nullptr;
};

// Makes the readout's interface a label named by the text it shows, and
// while it shows none, "No vertex under the pointer".
void DescribeReadout(QLabel& readout);

// Makes the plot widget's interface a PlotAccessible (before anything has
// asked for it), and sends the change events for each picture the plot
// shows.
class PlotAnnouncer final {
public:
    PlotAnnouncer(QWidget& plot, PlotContent content);
    PlotAnnouncer(const PlotAnnouncer&) = delete;
    PlotAnnouncer& operator=(const PlotAnnouncer&) = delete;

    enum Redraw {
        Moving,  // a drag step: the moved vertex's name
        Settled, // a finished change: names, count and the description
    };
    // The plot shows the set anew; tells what changed since the last time.
    void Shown(Redraw redraw);
    // The selection may have changed.
    void SelectionChanged();

private:
    void AnnounceNames();
    void Send(QAccessible::Event type, int child);
    void SendRemoved(int child);

    QWidget& plot_;
    PlotContent content_;
    // The vertices the children last named; kept without allocating, as it
    // follows every step of a drag.
    struct ShownVertices {
        std::array<Vertex, MaxVertices> Vertices{};
        int Count = 0;
    };
    ShownVertices shown_;
    QString description_;
    QString formula_;
};

} // namespace kurvano
