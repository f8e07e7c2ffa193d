/*
 * Shows the exact arithmetic behind the session's curve: three formula forms, the divided
 * differences, and the Neville tableau and Lagrange basis at one column. Nothing computed is kept:
 * Refresh() takes the session's vertices in drawing order, recomputes the tables and refills the
 * widgets, and it runs when the window is shown, the plot changes, the column moves or the
 * orientation is switched. While hidden the window skips plot and pointer updates, and showEvent()
 * catches up. The class also places itself beside the main window until the user moves it, and
 * remembers in the settings whether it was open.
 */
#include "working/WorkingWindow.h"

#include "curve/CurveSampler.h"
#include "exact/DividedDifferences.h"
#include "exact/ExactNodes.h"
#include "exact/LagrangeBasisValues.h"
#include "exact/NevilleTableau.h"
#include "exact/RationalText.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace kurvano {

namespace {

// The window's texts; the page's Working panel shares the context.
QString Tr(const char* text) {
    // Looks the text up at each call. Callers wrap literals in QT_TRANSLATE_NOOP because the
    // extraction tool cannot see a text that arrives through a parameter.
    return QCoreApplication::translate("kurvano::WorkingView", text);
}

// A drag step updates the window while an update costs less than this;
// else the window waits for the drop.
constexpr double LiveBudgetMs = 2.0;

// The order is shared by index with the copyLatex_ buttons, their texts in Retranslate() and the
// captions in ShowForms(); change all four together.
constexpr FormulaForm Forms[] = {FormulaForm::Expanded, FormulaForm::Lagrange, FormulaForm::Newton};

const QString OpenSetting = QStringLiteral("working/open");

QSettings ProgramSettings() {
    // QSettings cannot be copied; returning the temporary works because it is built directly in
    // the caller's object.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("kurvano"),
                     QStringLiteral("kurvano"));
}

QString Html(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Factors(const std::vector<TypesetFactor>& factors) {
    QString out;
    for (const TypesetFactor& factor : factors) {
        out += Html(factor.Base);
        // A power of 1 is left unwritten, and an empty list gives an empty string, which
        // TypesetFormula() relies on for constant terms.
        if (factor.Power != 1)
            out += QStringLiteral("<sup>%1</sup>").arg(factor.Power);
    }
    return out;
}

// A fraction set as a raised numerator over a lowered denominator.
QString Fraction(const QString& numerator, const QString& denominator) {
    return QStringLiteral("<sup>%1</sup>&frasl;<sub>%2</sub>").arg(numerator, denominator);
}

// Joins the terms with their signs taken from Sign: the first term shows a minus but no plus,
// later ones show either. No terms at all gives "p(x) = 0".
QString TypesetFormula(const std::vector<TypesetTerm>& terms) {
    QString out = QStringLiteral("p(x) = ");
    bool first = true;
    for (const TypesetTerm& term : terms) {
        if (!first)
            out += term.Sign < 0 ? QStringLiteral(" &minus; ") : QStringLiteral(" + ");
        else if (term.Sign < 0)
            out += QStringLiteral("&minus;");
        first = false;
        const QString above = Factors(term.Factors);
        // Three layouts: a coefficient times a fraction of factor products, a numeric fraction
        // followed by the factors, or a plain coefficient followed by the factors. Below is tested
        // first, so a term that has it does not show its Denominator here.
        if (!term.Below.empty()) {
            out += Html(term.Numerator) + QStringLiteral(" &middot; ") +
                   Fraction(above, Factors(term.Below));
        } else if (!term.Denominator.empty()) {
            out += Fraction(Html(term.Numerator), Html(term.Denominator)) + above;
        } else {
            // A coefficient of 1 is dropped only when factors follow: with factor x the term reads
            // "x", while without factors it must still read "1".
            if (!(term.Numerator == "1" && !term.Factors.empty()))
                out += Html(term.Numerator);
            out += above;
        }
    }
    if (terms.empty())
        out += QStringLiteral("0");
    return out;
}

QTableWidgetItem* Cell(const QString& text) {
    // The item has no owner until the caller passes it to setItem(), which hands it to the table.
    // The flags leave out editing but keep selection.
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString Exact(const Rational& value) {
    return QString::fromStdString(ExactText(value));
}

// A table whose headers a screen reader reads with each cell.
QTableWidget* NewTable(QWidget* parent) {
    auto* table = new QTableWidget(parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

} // namespace

WorkingWindow::WorkingWindow(PlotSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName(QStringLiteral("WorkingWindow"));
    BuildControls();
    // Has to follow BuildControls(), which creates the labels, list items and tabs with empty
    // texts for this to fill. Running it again changes the language without rebuilding anything.
    Retranslate();
    resize(560, 420);
}

void WorkingWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    orientationLabel_ = new QLabel(this);
    orientation_ = new QComboBox(this);
    // Two empty items, filled by Retranslate(). Their positions carry meaning: Oriented() reads
    // index 1 as mathematical and anything else as screen.
    orientation_->addItems({QString(), QString()});
    orientationLabel_->setBuddy(orientation_);
    basisOverlay_ = new QCheckBox(this);
    newtonOverlay_ = new QCheckBox(this);
    lessonLabel_ = new QLabel(this);
    lesson_ = new QComboBox(this);
    // One item per entry of AllLessonSets, so that the list index can pick the set when the button
    // is pressed.
    for (int k = 0; k < static_cast<int>(std::size(AllLessonSets)); ++k)
        lesson_->addItem(QString());
    lessonLabel_->setBuddy(lesson_);
    showLesson_ = new QPushButton(this);
    // Two rows, so that the window stays narrow enough to stand beside the
    // main window: what is shown, and the lesson sets.
    for (QWidget* widget : std::initializer_list<QWidget*>{orientationLabel_, orientation_,
                                                           basisOverlay_, newtonOverlay_})
        options->addWidget(widget);
    options->addStretch();
    layout->addLayout(options);
    auto* lessons = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{lessonLabel_, lesson_, showLesson_})
        lessons->addWidget(widget);
    lessons->addStretch();
    layout->addLayout(lessons);

    tabs_ = new QTabWidget(this);
    auto* formulaPage = new QWidget(tabs_);
    auto* formulaLayout = new QVBoxLayout(formulaPage);
    formula_ = new QTextBrowser(formulaPage);
    formulaLayout->addWidget(formula_);
    auto* copies = new QHBoxLayout;
    for (int k = 0; k < 3; ++k) {
        copyLatex_[k] = new QPushButton(formulaPage);
        copies->addWidget(copyLatex_[k]);
        // k is captured by value, since the loop variable is gone by the time a button is clicked.
        connect(copyLatex_[k], &QPushButton::clicked, this, [this, k] { CopyLatex(Forms[k]); });
    }
    copies->addStretch();
    formulaLayout->addLayout(copies);
    // Retranslate() names the tabs by number, so the order of the addTab() calls must match the
    // numbers 0 to 3 there.
    tabs_->addTab(formulaPage, QString());

    auto* ddPage = new QWidget(tabs_);
    auto* ddLayout = new QVBoxLayout(ddPage);
    ddCaption_ = new QLabel(ddPage);
    dividedDifferences_ = NewTable(ddPage);
    ddLayout->addWidget(ddCaption_);
    ddLayout->addWidget(dividedDifferences_);
    tabs_->addTab(ddPage, QString());

    auto* nevillePage = new QWidget(tabs_);
    auto* nevilleLayout = new QVBoxLayout(nevillePage);
    auto* columnRow = new QHBoxLayout;
    columnLabel_ = new QLabel(nevillePage);
    column_ = new QSpinBox(nevillePage);
    column_->setRange(TableauFirstColumn, TableauLastColumn);
    // Set before valueChanged is connected at the end of this method, so construction triggers no
    // Refresh().
    column_->setValue(205);
    columnLabel_->setBuddy(column_);
    columnRow->addWidget(columnLabel_);
    columnRow->addWidget(column_);
    columnRow->addStretch();
    nevilleLayout->addLayout(columnRow);
    neville_ = NewTable(nevillePage);
    nevilleLayout->addWidget(neville_);
    nevilleResult_ = new QLabel(nevillePage);
    nevilleResult_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nevilleLayout->addWidget(nevilleResult_);
    tabs_->addTab(nevillePage, QString());

    basis_ = NewTable(tabs_);
    tabs_->addTab(basis_, QString());
    layout->addWidget(tabs_);

    // The overlays and the readout's orientation are the session's.
    const auto overlays = [this] {
        // Sends all three settings together, read from the controls at that moment, so a change to
        // one passes the other two on as they stand.
        session_.SetOverlays({basisOverlay_->isChecked(), newtonOverlay_->isChecked(),
                              Oriented() == Orientation::Mathematical});
    };
    // The orientation changes the formulas and tables too, hence the Refresh(); the two overlay
    // boxes below concern the session alone.
    connect(orientation_, &QComboBox::currentIndexChanged, this, [this, overlays] {
        overlays();
        Refresh();
    });
    connect(basisOverlay_, &QCheckBox::toggled, this, overlays);
    connect(newtonOverlay_, &QCheckBox::toggled, this, overlays);
    connect(showLesson_, &QPushButton::clicked, this, [this] {
        // The index is -1 when nothing is selected, and the check keeps that from reaching the
        // array.
        const int k = lesson_->currentIndex();
        if (k >= 0 && k < static_cast<int>(std::size(AllLessonSets)))
            session_.ShowLesson(AllLessonSets[k]);
    });
    connect(column_, &QSpinBox::valueChanged, this, [this] { Refresh(); });
}

void WorkingWindow::Retranslate() {
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Kurvano! - Working")));
    orientationLabel_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Coordinates:")));
    orientation_->setItemText(
        0, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Screen pixels (y downwards)")));
    orientation_->setItemText(
        1, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Mathematical (y upwards)")));
    basisOverlay_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Basis curves")));
    newtonOverlay_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Newton partial sums")));
    lessonLabel_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Lesson set:")));
    // The loop below runs over the list's items, one per entry of AllLessonSets, so this array
    // needs a caption for each of them, in the same order.
    const char* const lessons[] = {
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "Runge, equally spaced nodes"),
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "Runge, Chebyshev nodes"),
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "A line"),
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "A parabola"),
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "An outlier")};
    for (int k = 0; k < lesson_->count(); ++k)
        lesson_->setItemText(k, Tr(lessons[k]));
    showLesson_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Show set")));
    tabs_->setTabText(0, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Formula")));
    tabs_->setTabText(1, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&Divided differences")));
    tabs_->setTabText(2, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Ne&ville at x")));
    tabs_->setTabText(3, Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Lagrange b&asis")));
    copyLatex_[0]->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Copy LaTeX: &expanded")));
    copyLatex_[1]->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Copy LaTeX: la&grange")));
    copyLatex_[2]->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Copy LaTeX: ne&wton")));
    columnLabel_->setText(Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "&x:")));
    ddCaption_->setText(Tr(
        QT_TRANSLATE_NOOP("kurvano::WorkingView", "The top row holds the Newton coefficients.")));
}

Orientation WorkingWindow::Oriented() const {
    return orientation_->currentIndex() == 1 ? Orientation::Mathematical : Orientation::Screen;
}

void WorkingWindow::PlotShown(bool dragStep) {
    if (!isVisible())
        return;
    // A new drag tries again: its first step measures what a step costs.
    if (dragStep && !dragging_)
        lastCostMs_ = 0.0;
    // Stored before the budget test, so that a skipped step still counts as part of the running
    // drag and does not reset the cost.
    dragging_ = dragStep;
    if (dragStep && lastCostMs_ > LiveBudgetMs)
        return;
    Refresh();
}

// The marker is the plot's child: it goes with the plot, and the window only
// watches for the pointer leaving it.
void WorkingWindow::SetPlot(QWidget* plot) {
    // The old plot is released first, so that the filter does not go on reporting a plot this
    // window no longer follows. A null plot leaves the window without a marker, which the other
    // methods check for.
    if (plot_ != nullptr)
        plot_->removeEventFilter(this);
    TableauMarker* const old = marker_;
    // Cleared before the delete, so that nothing run by the deletion can reach the marker through
    // the member.
    marker_ = nullptr;
    delete old;
    plot_ = plot;
    if (plot != nullptr) {
        marker_ = new TableauMarker(plot);
        plot->installEventFilter(this);
    }
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == plot_ && event->type() == QEvent::Leave) {
        // Besides hiding the marker now, this keeps a later ShowAt() from bringing it back until
        // PointerAt() reports the pointer again.
        pointerOnPlot_ = false;
        if (marker_ != nullptr)
            marker_->hide();
    }
    return QWidget::eventFilter(watched, event);
}

void WorkingWindow::PointerAt(std::int32_t x) {
    // Set ahead of the returns below, so that a pointer on the column already shown, or outside
    // the tableau's columns, still counts as being on the plot.
    pointerOnPlot_ = true;
    if (x < TableauFirstColumn || x > TableauLastColumn || x == column_->value())
        return;
    // The next picture shows it; a pointer that only hovers redraws nothing.
    const QSignalBlocker quiet(column_);
    column_->setValue(x);
    if (isVisible() && !session_.Dragging())
        Refresh();
}

// Only the user's own opening and closing is remembered: the window hidden
// at the end of the run, with the main window, stays open for the next one.
void WorkingWindow::Toggle() {
    // Placed while still hidden, so that the window does not appear in one spot and jump to
    // another. PlaceNow() does nothing once the user has moved it.
    if (!isVisible())
        PlaceNow();
    setVisible(!isVisible());
    // From here on isVisible() gives the new state. Hiding the window hides the marker too,
    // because the marker belongs to the plot and would otherwise stay there.
    if (!isVisible() && marker_ != nullptr)
        marker_->hide();
    RememberOpen(isVisible());
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void WorkingWindow::PlaceBeside(const QWidget& main) {
    // The pointer is kept, because Toggle() places the window again at each opening; main must
    // therefore outlive those calls.
    beside_ = &main;
    PlaceNow();
}

void WorkingWindow::PlaceNow() {
    if (beside_ == nullptr || movedByUser_)
        return;
    const QScreen* screen = beside_->screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    const QRect main = beside_->frameGeometry();
    // The frame's size: this window's own, and the title bar and border a
    // window system adds, taken from the main window's.
    const QSize decoration = main.size() - beside_->size();
    const QSize size = this->size() + decoration;
    constexpr int Gap = 8;
    // Right of, below, left of and above the main window, in order of preference. QRect::right()
    // is the last column inside, hence the + 1: a main window 800 wide at x = 100 has right() 899,
    // and the first candidate starts at 899 + 1 + 8 = 908.
    const QPoint candidates[] = {
        {main.right() + 1 + Gap, main.top()},
        {main.left(), main.bottom() + 1 + Gap},
        {main.left() - Gap - size.width(), main.top()},
        {main.left(), main.top() - Gap - size.height()},
    };
    // Kept on the screen; where no place leaves the main window free, the
    // one that covers least of it.
    const auto onScreen = [&](QPoint at) {
        // std::clamp needs its upper bound no lower than the lower one. The inner max ensures that
        // for a window wider than the screen, which then starts at the left edge; the same holds
        // for the height below.
        at.setX(std::clamp(at.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - size.height())));
        return at;
    };
    const auto covered = [&](QPoint at) {
        const QRect overlap = QRect(at, size).intersected(main);
        // The area of main that would be hidden, multiplied in 64 bits so that large sizes cannot
        // overflow int.
        return overlap.isEmpty() ? 0LL : static_cast<long long>(overlap.width()) * overlap.height();
    };
    QPoint chosen = onScreen(candidates[0]);
    // The strict comparison lets the earlier candidate win a tie. On a 1920 x 1040 area with main
    // at (900, 100), 1000 x 700, and a frame of 568 x 460, the right-hand place is pushed back to
    // x = 1352 and covers 548 x 460 pixels, the one below covers 568 x 220, and the left one at x
    // = 324 covers nothing and is chosen.
    for (const QPoint& candidate : candidates) {
        const QPoint at = onScreen(candidate);
        if (covered(at) < covered(chosen))
            chosen = at;
    }
    // Marks a moveEvent() delivered during move() as the program's own, so that it does not switch
    // off automatic placing.
    placing_ = true;
    move(chosen);
    placing_ = false;
}

// A move the program did not ask for while the window is up is the user's:
// from then on the window stays where they put it.
void WorkingWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!placing_ && isVisible() && event->spontaneous())
        movedByUser_ = true;
}

void WorkingWindow::RestoreOpen() {
    // The default false keeps the window closed when nothing has been stored. This neither places
    // the window nor writes the setting; if it opens, showEvent() fills it.
    setVisible(ProgramSettings().value(OpenSetting, false).toBool());
}

void WorkingWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // PlotShown() and PointerAt() do no refreshing while the window is hidden, so its contents may
    // be out of date when it appears.
    Refresh();
}

// The close box is the user's; the program's own end closes every window
// as well, not spontaneously, and that is not remembered.
void WorkingWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->spontaneous())
        RememberOpen(false);
}

void WorkingWindow::RememberOpen(bool open) {
    // The local object writes the value out when it is destroyed at the end of the method.
    QSettings settings = ProgramSettings();
    settings.setValue(OpenSetting, open);
}

// Both parts are filled from the same vertices and orientation, so the tabs agree with each other.
// The time covers computing and filling the widgets and becomes the cost that PlotShown() compares
// with its budget; 3,500,000 ns is stored as 3.5.
void WorkingWindow::Refresh() {
    QElapsedTimer timer;
    timer.start();
    const std::vector<Vertex> vertices = InDrawingOrder(session_.CurrentVertices());
    const Orientation orientation = Oriented();
    ShowForms(vertices, orientation);
    ShowAt(vertices, orientation);
    lastCostMs_ = static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void WorkingWindow::ShowForms(std::span<const Vertex> vertices, Orientation orientation) {
    const char* const captions[] = {QT_TRANSLATE_NOOP("kurvano::WorkingView", "Expanded"),
                                    QT_TRANSLATE_NOOP("kurvano::WorkingView", "Lagrange form"),
                                    QT_TRANSLATE_NOOP("kurvano::WorkingView", "Newton form")};
    QString html;
    for (int k = 0; k < 3; ++k) {
        html += QStringLiteral("<p><i>%1</i><br>%2</p>")
                    .arg(Tr(captions[k]).toHtmlEscaped(),
                         TypesetFormula(FormulaTerms(vertices, Forms[k], orientation)));
    }
    formula_->setHtml(html);

    const DividedDifferenceTable table = DividedDifferences(vertices, orientation);
    const int n = static_cast<int>(table.Columns.size());
    // Deletes the old items and the header texts, so the labels are set anew each time and no cell
    // of a larger earlier table remains.
    dividedDifferences_->clear();
    dividedDifferences_->setRowCount(n);
    dividedDifferences_->setColumnCount(n);
    QStringList columns;
    for (int j = 0; j < n; ++j)
        columns << (j == 0 ? QStringLiteral("f[xᵢ]") : QStringLiteral("f[xᵢ … xᵢ₊%1]").arg(j));
    dividedDifferences_->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (const Vertex& v : vertices)
        rows << QStringLiteral("x = %1").arg(v.X);
    dividedDifferences_->setVerticalHeaderLabels(rows);
    for (int j = 0; j < n; ++j) {
        const auto& column = table.Columns[static_cast<std::size_t>(j)];
        // Each column is read to its own length; cells beyond the end of a shorter column get no
        // item and stay blank.
        for (int i = 0; i < static_cast<int>(column.size()); ++i) {
            QTableWidgetItem* item = Cell(Exact(column[static_cast<std::size_t>(i)]));
            if (i == 0) {
                // The top edge: the Newton form's coefficients.
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(
                    Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Newton coefficient")));
            }
            dividedDifferences_->setItem(i, j, item);
        }
    }
}

void WorkingWindow::ShowAt(std::span<const Vertex> vertices, Orientation orientation) {
    // The spin box holds the one current column, whether it was typed or set by PointerAt(), and
    // both tables below are computed for it.
    const std::int32_t x = column_->value();
    const NevilleTableau tableau = NevilleTableauAt(vertices, x, orientation);
    const int n = static_cast<int>(tableau.Columns.size());
    neville_->clear();
    neville_->setRowCount(n);
    neville_->setColumnCount(n);
    QStringList columns;
    for (int k = 0; k < n; ++k)
        columns << (k == 0 ? QStringLiteral("P[i]") : QStringLiteral("P[i … i+%1]").arg(k));
    neville_->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows << QStringLiteral("i = %1").arg(i);
    neville_->setVerticalHeaderLabels(rows);
    for (int k = 0; k < n; ++k) {
        const auto& column = tableau.Columns[static_cast<std::size_t>(k)];
        for (int i = 0; i < static_cast<int>(column.size()); ++i) {
            const NevilleEntry& entry = column[static_cast<std::size_t>(i)];
            // Two lines in one cell: the exact fraction, and below it the text for the drawn value
            // of the same entry.
            neville_->setItem(i, k,
                              Cell(Exact(entry.Exact) + QLatin1Char('\n') +
                                   QString::fromStdString(DrawnText(entry, orientation))));
        }
    }
    if (marker_ != nullptr) {
        // Result() is used only when the tableau has columns. The drawn value is rounded and then
        // limited to the 32-bit range, so a huge one stays a valid coordinate, which the marker's
        // ShowAt() finds off the plot and hides.
        if (n > 0 && pointerOnPlot_ && isVisible())
            marker_->ShowAt(x, SaturateToInt32(RoundToInt64(tableau.Result().Drawn)));
        else
            marker_->hide();
    }
    if (n > 0)
        nevilleResult_->setText(
            Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "p(%1) = %2, drawn at row %3"))
                .arg(x)
                .arg(Exact(tableau.Result().Exact))
                .arg(tableau.DrawnRow()));

    const LagrangeBasisRow row = LagrangeBasisAt(vertices, x, orientation);
    const int m = static_cast<int>(row.Values.size());
    basis_->clear();
    // One row per node and a last one for the sums, so an empty set of vertices still shows the
    // Sum row.
    basis_->setRowCount(m + 1);
    basis_->setColumnCount(3);
    basis_->setHorizontalHeaderLabels({QStringLiteral("ℓᵢ(%1)").arg(x),
                                       Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "decimal")),
                                       QStringLiteral("yᵢ ℓᵢ(%1)").arg(x)});
    QStringList basisRows;
    for (int i = 0; i < m; ++i) {
        const LagrangeBasisValue& value = row.Values[static_cast<std::size_t>(i)];
        basisRows << QStringLiteral("x = %1").arg(value.Node.X);
        basis_->setItem(i, 0, Cell(Exact(value.Basis)));
        basis_->setItem(i, 1, Cell(QString::fromStdString(DecimalText(value.Basis))));
        basis_->setItem(i, 2, Cell(Exact(value.Term)));
    }
    basisRows << Tr(QT_TRANSLATE_NOOP("kurvano::WorkingView", "Sum"));
    basis_->setVerticalHeaderLabels(basisRows);
    // The Lagrange basis values of distinct nodes add up to 1 at any x, so this cell lets the
    // reader check the column. Column 2 holds the curve's value, and the decimal column has no
    // sum.
    basis_->setItem(m, 0, Cell(Exact(row.BasisSum)));
    basis_->setItem(m, 2, Cell(Exact(row.Value)));
}

void WorkingWindow::CopyLatex(FormulaForm form) {
    // Read afresh rather than taken from the display, so the copied formula fits the present
    // points even when drag steps were skipped and the window shows an earlier state.
    const std::vector<Vertex> vertices = InDrawingOrder(session_.CurrentVertices());
    QApplication::clipboard()->setText(
        QString::fromStdString(FormulaLatex(vertices, form, Oriented())));
}

} // namespace kurvano
