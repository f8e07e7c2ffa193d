// Random sequences of presses, moves and releases with random button flags
// and positions (inside, on the edges, next to vertices, far outside),
// mixed with "Draw vertex" clicks, method changes, "Show Pos." toggles, new
// Precision values, undo and redo, the help window opened and the window
// deactivated. After
// every event the vertex set keeps its rules and the last sampled polyline is
// well formed; the help window and a deactivation end any drag as a drop. The generator is seeded,
// so a failure names the seed and the event that broke a rule.
#include "MouseTestSupport.h"
#include "widgets/RadioGroup.h"

#include <QRadioButton>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace kurvano::testing {
namespace {

// mt19937 is the same on every platform; the draws below use its raw output
// only, so a seed gives the same sequence everywhere.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return low +
               static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::mt19937 engine_;
};

// Why a set breaks a rule, or empty.
std::string BrokenRule(const PlotState& plot) {
    std::ostringstream why;
    if (plot.VertexCount < 1 || plot.VertexCount > MaxVertices) {
        why << "count " << int{plot.VertexCount};
        return why.str();
    }
    for (int k = 1; k <= plot.VertexCount; ++k) {
        const Vertex v = plot.Entry(k);
        if (v.X < FieldLeft || v.X > FieldRight || v.Y < FieldTop || v.Y > FieldBottom)
            why << "entry " << k << " (" << v.X << "," << v.Y << ") outside the field; ";
        if (k > 1 && v.X - plot.Entry(k - 1).X < 9)
            why << "entries " << k - 1 << " and " << k << " closer than 9 or out of order; ";
    }
    if (plot.DragIndex > plot.VertexCount)
        why << "DragIndex " << int{plot.DragIndex} << " past the live entries; ";
    if (plot.HoverIndex > plot.VertexCount)
        why << "HoverIndex " << int{plot.HoverIndex} << " past the live entries; ";
    return why.str();
}

bool IsSampleAbscissa(std::int32_t x, int step) {
    return x == FieldRight || (x - FieldLeft) % step == 0;
}

// From 10 to 400 in ascending x, every live vertex one of its points, as
// many points as the step's samples plus the vertices between them.
std::string BrokenPolyline(const CurvePolyline& polyline, const PlotState& plot) {
    std::ostringstream why;
    const int m = PolylineLength(polyline);
    const int step = plot.SampleStep;
    int expected = (FieldRight - FieldLeft) / step + 1 + ((FieldRight - FieldLeft) % step != 0);
    for (int k = 1; k <= plot.VertexCount; ++k)
        expected += IsSampleAbscissa(plot.Entry(k).X, step) ? 0 : 1;
    if (m != expected) {
        why << m << " points, not " << expected << " at step " << step;
        return why.str();
    }
    const auto& p = polyline.Points;
    if (p[0].X != FieldLeft || p[static_cast<std::size_t>(m - 1)].X != FieldRight)
        why << "runs from " << p[0].X << " to " << p[static_cast<std::size_t>(m - 1)].X << "; ";
    for (int c = 1; c < m; ++c)
        if (p[static_cast<std::size_t>(c)].X <= p[static_cast<std::size_t>(c - 1)].X)
            why << "x falls at point " << c + 1 << "; ";
    for (int k = 1; k <= plot.VertexCount; ++k) {
        bool found = false;
        for (int c = 0; c < m; ++c)
            found = found || p[static_cast<std::size_t>(c)] == plot.Entry(k);
        if (!found)
            why << "vertex " << k << " not on the line; ";
    }
    return why.str();
}

class RandomMouseTest : public MouseTest {
protected:
    // A position on the plot, on its edges and the add area's, next to a
    // vertex, or far outside (beyond the 32-bit range too).
    QPointF Position(Draws& draw) {
        static constexpr std::array<std::int64_t, 18> edges = {
            -1, 0, 1, 9, 10, 11, 12, 279, 280, 281, 289, 290, 291, 399, 400, 401, 409, 410};
        static constexpr std::array<double, 8> far = {
            -2147483648.0, 2147483647.0, -2147483649.0, 2147483648.0, -3e9, 3e9, -70000, 70000};
        const PlotState& plot = Plot();
        auto coordinate = [&](std::int64_t near) -> double {
            switch (draw.Below(8)) {
            case 0:
                return double(edges[draw.Below(edges.size())]);
            case 1:
                return far[draw.Below(far.size())];
            case 2:
            case 3:
                return double(near + draw.Between(-10, 10));
            default:
                return double(draw.Between(-20, 430));
            }
        };
        const Vertex v = plot.Entry(1 + int(draw.Below(plot.VertexCount)));
        return {coordinate(v.X), coordinate(v.Y)};
    }

    Qt::MouseButtons RandomButtons(Draws& draw) {
        static constexpr std::array<Qt::MouseButton, 3> buttons = {Qt::LeftButton, Qt::RightButton,
                                                                   Qt::MiddleButton};
        Qt::MouseButtons held;
        for (const Qt::MouseButton b : buttons)
            if (draw.OneIn(2))
                held |= b;
        return held;
    }

    // One random event; its description goes to what.
    void RandomEvent(Draws& draw, std::string& what) {
        static constexpr std::array<Qt::MouseButton, 3> buttons = {Qt::LeftButton, Qt::RightButton,
                                                                   Qt::MiddleButton};
        const std::uint32_t kind = draw.Below(100);
        const QPointF at = Position(draw);
        std::ostringstream text;
        text << "(" << at.x() << "," << at.y() << ") ";
        // Rare, as they take a round through the event loop.
        if (draw.OneIn(120)) {
            if (draw.OneIn(2)) {
                text << "help opened";
                Press(Qt::Key_F1);
            } else {
                text << "window deactivated";
                other_.show();
                other_.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&other_));
                other_.hide();
                Form1().activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1()));
            }
            what = text.str();
            return;
        }
        const EditHistory& history = Form1().Editor().History();
        if (draw.OneIn(30) && (history.CanUndo() || history.CanRedo())) {
            const bool undo = history.CanUndo() && (!history.CanRedo() || draw.OneIn(2));
            text << (undo ? "undo" : "redo");
            if (undo)
                Form1().EditUndo();
            else
                Form1().EditRedo();
            what = text.str();
            return;
        }
        if (kind < 20) {
            const Qt::MouseButton button = buttons[draw.Below(3)];
            // Mostly the state a real press has: its button and those held.
            const Qt::MouseButtons flags = draw.OneIn(8) ? RandomButtons(draw) : held_ | button;
            held_ |= button;
            const QEvent::Type type =
                draw.OneIn(6) ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
            text << (type == QEvent::MouseButtonPress ? "press " : "double click ") << button
                 << " flags " << flags.toInt();
            Send(type, button, flags, at);
        } else if (kind < 80) {
            const Qt::MouseButtons flags = draw.OneIn(8) ? RandomButtons(draw) : held_;
            text << "move flags " << flags.toInt();
            Send(QEvent::MouseMove, Qt::NoButton, flags, at);
        } else if (kind < 94) {
            const Qt::MouseButton button = buttons[draw.Below(3)];
            held_ &= ~Qt::MouseButtons(button);
            const Qt::MouseButtons flags = draw.OneIn(8) ? RandomButtons(draw) : held_;
            text << "release " << button << " flags " << flags.toInt();
            Send(QEvent::MouseButtonRelease, button, flags, at);
        } else if (kind < 96) {
            const int points = int(draw.Between(-1, 12));
            Ui().SpinEdit1->setText(QString::number(points));
            text << "Draw vertex with Points " << points;
            Ui().Button1->click();
        } else if (kind < 98) {
            const int method = int(draw.Below(3));
            text << "method " << method;
            Ui().RadioGroup1->Item(method)->click();
        } else if (kind < 99) {
            text << "Show Pos. toggled";
            Ui().CheckBox1->toggle();
        } else {
            const int precision = int(draw.Between(-2, 25));
            Ui().SpinEdit2->setText(QString::number(precision));
            text << "Precision " << precision;
        }
        what = text.str();
    }

    Qt::MouseButtons held_;
    QWidget other_; // another program's window
};

TEST_F(RandomMouseTest, NoEventSequenceBreaksTheVertexSetOrThePolyline) {
    HelpWatcher watcher(run->help);
    constexpr int EventsPerSeed = 6000;
    for (const std::uint32_t seed : {1u, 2u, 3u, 20240229u}) {
        UseVertices({{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}});
        held_ = {};
        Draws draw(seed);
        int drops = 0;
        int interruptedDrags = 0;
        int historySteps = 0;
        for (int n = 1; n <= EventsPerSeed; ++n) {
            const std::uint8_t countBefore = Plot().VertexCount;
            const std::uint8_t dragBefore = Plot().DragIndex;
            std::string what;
            RandomEvent(draw, what);
            const std::string where =
                "seed " + std::to_string(seed) + ", event " + std::to_string(n) + ": " + what;

            const std::string rule = BrokenRule(Plot());
            ASSERT_TRUE(rule.empty()) << where << ": " << rule;
            const std::string line = BrokenPolyline(Engine().Polyline, Plot());
            ASSERT_TRUE(line.empty()) << where << ": " << line;

            // The readout may outlive the pointer's stay on its vertex (a
            // drop labels the vertex and only a change of the hover index
            // rewrites it; an add redraws it before the sort renumbers the
            // entries), but it names a live entry and the place of a live
            // vertex.
            const QString readout = Readout();
            if (!readout.isEmpty()) {
                bool live = false;
                for (int k = 1; k <= Plot().VertexCount; ++k)
                    for (int j = 1; j <= Plot().VertexCount; ++j)
                        live = live || readout == QString::fromLatin1(
                                                      ReadoutText(k, Plot().Entry(j)).View());
                ASSERT_TRUE(live) << where << ": readout " << readout.toStdString();
            }
            const bool mouseChangedCount =
                Plot().VertexCount != countBefore && what.find("Draw vertex") == std::string::npos;
            if (mouseChangedCount) {
                ASSERT_EQ(Ui().SpinEdit1->Value(), Plot().VertexCount) << where;
            }
            // The help window and a deactivation take the pointer away.
            const bool interrupted = what.find("help opened") != std::string::npos ||
                                     what.find("window deactivated") != std::string::npos;
            if (interrupted) {
                ASSERT_EQ(Plot().DragIndex, 0) << where;
                interruptedDrags += dragBefore != 0 ? 1 : 0;
            }
            // Nothing is undone or redone during a drag; otherwise the set
            // is shown as after a finished change.
            const bool history =
                what.find("undo") != std::string::npos || what.find("redo") != std::string::npos;
            if (history && dragBefore != 0) {
                ASSERT_EQ(Plot().DragIndex, dragBefore) << where;
                ASSERT_EQ(Plot().VertexCount, countBefore) << where;
            } else if (history) {
                ++historySteps;
                ASSERT_EQ(Ui().SpinEdit1->Value(), Plot().VertexCount) << where;
                ASSERT_EQ(Plot().SampleStep, 1) << where;
                const auto method = static_cast<InterpolationMethod>(Ui().RadioGroup1->ItemIndex());
                ASSERT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), method, 1)) << where;
            }
            // A drop leaves the full-precision picture of the set.
            if (dragBefore != 0 && Plot().DragIndex == 0 &&
                (interrupted || what.find("release") != std::string::npos)) {
                ++drops;
                ASSERT_EQ(Plot().SampleStep, 1) << where;
                const auto method = static_cast<InterpolationMethod>(Ui().RadioGroup1->ItemIndex());
                ASSERT_TRUE(Picture() == RenderedPlot(LiveVertices(Plot()), method, 1)) << where;
            }
        }
        EXPECT_GT(drops, 50) << "seed " << seed << ": the sequences should drop vertices often";
        EXPECT_GT(interruptedDrags, 2) << "seed " << seed << ": and interrupt some drags";
        EXPECT_GT(historySteps, 50) << "seed " << seed << ": and undo and redo";
    }
}

} // namespace
} // namespace kurvano::testing
