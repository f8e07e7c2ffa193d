#include "main/PlotAccessibility.h"

#include "curve/PlotState.h"
#include "widgets/Accessibility.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <span>

namespace kurvano {

namespace {

QString VertexName(const PlotSession& session, int k) {
    return QString::fromStdString(session.VertexName(k));
}

// A child of the plot that has no object and no children of its own: a
// vertex or the formula. It lives as long as the plot's interface.
class PlotChildAccessible : public QAccessibleInterface {
public:
    explicit PlotChildAccessible(const PlotAccessible& plot) : plot_(plot) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return plot_.window(); }
    QAccessibleInterface* parent() const override { return const_cast<PlotAccessible*>(&plot_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    const PlotAccessible& plot_;
};

// One vertex of the plot: its readout text, its place on the screen, and
// whether the keyboard selected it.
class VertexAccessible final : public PlotChildAccessible {
public:
    VertexAccessible(const PlotAccessible& plot, int k) : PlotChildAccessible(plot), k_(k) {}

    bool isValid() const override { return plot_.isValid() && k_ <= Plot().LiveCount(); }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        return VertexName(*plot_.Content().Session, k_);
    }
    // An entry of the plot's list of vertices.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        const bool selected = plot_.Content().Selected() == k_;
        state.selected = selected;
        state.focusable = true;
        state.focused = selected && plot_.HasKeyboardFocus();
        if (!isValid())
            state.invisible = true;
        return state;
    }
    // The vertex's hit box, 17 x 17 pixels around it.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect plotBox = plot_.rect();
        const Vertex v = Plot().Entry(k_);
        return {plotBox.x() + v.X - 8, plotBox.y() + v.Y - 8, 17, 17};
    }

private:
    const PlotState& Plot() const { return plot_.Content().Plot(); }

    int k_;
};

// The curve's exact formula, a child of the plot after the vertices.
class FormulaAccessible final : public PlotChildAccessible {
public:
    explicit FormulaAccessible(const PlotAccessible& plot) : PlotChildAccessible(plot) {}

    bool isValid() const override { return plot_.isValid(); }

    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return QCoreApplication::translate("kurvano::PlotFormula", "Formula");
        case QAccessible::Description:
        case QAccessible::Value:
            return FormulaDescription(plot_.Content().Session->Description());
        default:
            return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // Beside the plot, where the frame of its focus lies: it draws nothing.
    QRect rect() const override {
        const QRect plotBox = plot_.rect();
        return {plotBox.right() + 1, plotBox.top(), 0, plotBox.height()};
    }
};

// The readout: the toolkit's label interface, but never without a name.
class ReadoutAccessible final : public QAccessibleWidget {
public:
    explicit ReadoutAccessible(QLabel* readout)
        : QAccessibleWidget(readout, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString shown = static_cast<const QLabel*>(widget())->text();
        return shown.isEmpty() ? QCoreApplication::translate("kurvano::AccessibleNames",
                                                             "No vertex under the pointer")
                               : shown;
    }
};

} // namespace

void DescribeReadout(QLabel& readout) {
    SetAccessibleMaker(&readout, [](QWidget* widget) {
        return new ReadoutAccessible(static_cast<QLabel*>(widget));
    });
}

QString PlotDescription(const PlotSummary& summary) {
    const int count = summary.Count;
    const QString curve =
        summary.Method == MethodLagrange ? QStringLiteral("Lagrange") : QStringLiteral("Nevill");
    // The English text has its own words for one and for more; a translation
    // has its language's plural forms of each.
    const char* const text =
        count == 1 ? QT_TRANSLATE_N_NOOP("kurvano::PlotFormula", "%1 curve, %n vertex")
                   : QT_TRANSLATE_N_NOOP("kurvano::PlotFormula", "%1 curve, %n vertices");
    return QCoreApplication::translate("kurvano::PlotFormula", text, nullptr, count).arg(curve);
}

QString FormulaDescription(const PlotSummary& summary) {
    return summary.Count > 0 ? QString::fromStdString(summary.Formula)
                             : QCoreApplication::translate("kurvano::PlotAccessible", "no curve");
}

QStringList VertexNames(const PlotSession& session) {
    QStringList names;
    for (int k = 1; k <= session.Plot().LiveCount(); ++k)
        names << VertexName(session, k);
    return names;
}

PlotAccessible::PlotAccessible(QWidget* plot, PlotContent content)
    : QAccessibleWidget(plot, QAccessible::Chart), content_(std::move(content)) {}

PlotAccessible::~PlotAccessible() {
    for (QAccessibleInterface* vertex : vertices_)
        if (vertex != nullptr)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(vertex));
    if (formula_ != nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(formula_));
}

QString PlotAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("kurvano::PlotAccessible", "Plot");
    case QAccessible::Description:
        return PlotDescription(content_.Session->Description());
    default:
        return QAccessibleWidget::text(t);
    }
}

bool PlotAccessible::HasKeyboardFocus() const {
    return widget()->hasFocus();
}

// While a vertex is selected the focus is on it, not on the plot as well:
// one focused object at a time.
QAccessible::State PlotAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (state.focused && content_.Selected() != 0)
        state.focused = false;
    return state;
}

int PlotAccessible::FormulaIndex() const {
    return content_.Plot().LiveCount();
}

int PlotAccessible::childCount() const {
    return FormulaIndex() + 1;
}

QAccessibleInterface* PlotAccessible::child(int index) const {
    if (index == FormulaIndex()) {
        if (formula_ == nullptr) {
            formula_ = new FormulaAccessible(*this);
            QAccessible::registerAccessibleInterface(formula_);
        }
        return formula_;
    }
    if (index < 0 || index >= FormulaIndex())
        return nullptr;
    QAccessibleInterface*& vertex = vertices_[static_cast<std::size_t>(index)];
    if (vertex == nullptr) {
        vertex = new VertexAccessible(*this, index + 1);
        QAccessible::registerAccessibleInterface(vertex);
    }
    return vertex;
}

// Bounded by the table's capacity rather than childCount(), since a removal is announced when the
// count has already dropped: going from 3 to 2, index 2 must still be found.
QAccessibleInterface* PlotAccessible::MadeChild(int index) const {
    if (index < 0 || index >= MaxVertices)
        return nullptr;
    return vertices_[static_cast<std::size_t>(index)];
}

int PlotAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child != nullptr && child == formula_)
        return FormulaIndex();
    for (int i = 0; i < FormulaIndex(); ++i)
        if (vertices_[static_cast<std::size_t>(i)] == child)
            return i;
    return -1;
}

QAccessibleInterface* PlotAccessible::childAt(int x, int y) const {
    for (int i = 0; i < FormulaIndex(); ++i) {
        QAccessibleInterface* vertex = child(i);
        if (vertex->rect().contains(x, y))
            return vertex;
    }
    return nullptr;
}

QAccessibleInterface* PlotAccessible::focusChild() const {
    const std::uint8_t selected = content_.Selected();
    if (selected == 0 || !HasKeyboardFocus())
        return nullptr;
    return child(selected - 1);
}

PlotAnnouncer::PlotAnnouncer(QWidget& plot, PlotContent content)
    : plot_(plot), content_(std::move(content)) {
    // The maker holds its own copy of the content, so interfaces made later don't depend on this
    // announcer; the PlotState it points to must still be alive.
    SetAccessibleMaker(&plot,
                       [content = content_](QWidget* w) { return new PlotAccessible(w, content); });
}

// The plot's own focus is told first (the toolkit tells it after the focus
// has come, and the selection changes as it comes): the vertex's follows.
void PlotAnnouncer::SelectionChanged() {
    if (!AccessibleEventsWanted() || !plot_.hasFocus())
        return;
    QTimer::singleShot(0, &plot_, [this] {
        const std::uint8_t k = content_.Selected();
        if (k != 0 && plot_.hasFocus())
            Send(QAccessible::Focus, k - 1);
    });
}

void PlotAnnouncer::Shown(Redraw redraw) {
    AnnounceNames();
    if (redraw == Moving)
        return;
    if (!AccessibleEventsWanted()) {
        description_.clear(); // told afresh once someone listens
        formula_.clear();
        return;
    }
    const PlotSummary summary = content_.Session->Description();
    const QString description = PlotDescription(summary);
    if (description != description_) {
        description_ = description;
        Send(QAccessible::DescriptionChanged, -1);
    }
    const QString formula = FormulaDescription(summary);
    if (formula != formula_) {
        formula_ = formula;
        Send(QAccessible::DescriptionChanged, content_.Plot().LiveCount());
    }
}

void PlotAnnouncer::Send(QAccessible::Event type, int child) {
    // The event names the plot widget, and child picks the vertex by index; -1 means the plot
    // itself.
    QAccessibleEvent event(&plot_, type);
    event.setChild(child);
    kurvano::Announce(event);
}

// A removed child is told by its own interface, which the toolkit needs to
// tell the screen reader which object went; a child nobody has asked for
// was never seen, and its place may now be the formula's.
void PlotAnnouncer::SendRemoved(int child) {
    auto* plot = dynamic_cast<PlotAccessible*>(QAccessible::queryAccessibleInterface(&plot_));
    if (QAccessibleInterface* made = plot != nullptr ? plot->MadeChild(child) : nullptr) {
        QAccessibleEvent event(made, QAccessible::ObjectDestroyed);
        kurvano::Announce(event);
    }
}

// A child's name "[k] (X,Y)" changes exactly when the vertex at its place
// does; the vertices are kept on every change, the events made only when
// someone listens.
void PlotAnnouncer::AnnounceNames() {
    const PlotState& plot = content_.Plot();
    const ShownVertices before = shown_;
    shown_.Count = plot.LiveCount();
    std::copy_n(plot.VertexTable.begin(), shown_.Count, shown_.Vertices.begin());
    if (!AccessibleEventsWanted())
        return;
    const int common = std::min(shown_.Count, before.Count);
    for (int i = before.Count; i-- > shown_.Count;)
        SendRemoved(i);
    for (int i = 0; i < common; ++i)
        if (!(shown_.Vertices[static_cast<std::size_t>(i)] ==
              before.Vertices[static_cast<std::size_t>(i)]))
            Send(QAccessible::NameChanged, i);
    for (int i = common; i < shown_.Count; ++i)
        Send(QAccessible::ObjectCreated, i);
}

} // namespace kurvano
