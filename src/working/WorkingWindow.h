#pragma once
// The Working window: how the methods arrive at the curve of the main
// window, live. Tabs for the formula in its three forms (each with a button
// that copies its LaTeX), the divided differences, Neville's tableau at the
// pointer's column (or a typed one) and the Lagrange basis there; above
// them the orientation of the numbers, the overlays on the plot and the
// lesson sets. A window of its own beside the main window, opened and
// closed with F2, and open again at the next start when it was open at the
// end. Everything it shows comes from the exact library over the session's
// vertex set; it tells the session only the overlays and the lesson sets.

#include "exact/FormulaForms.h"
#include "main/WorkingViewLink.h"
#include "session/PlotSession.h"
#include "working/TableauMarker.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextBrowser;

namespace kurvano {

class WorkingWindow final : public QWidget, public WorkingViewLink {
public:
    explicit WorkingWindow(PlotSession& session, QWidget* parent = nullptr);

    void PlotShown(bool dragStep) override;
    void PointerAt(std::int32_t x) override;
    void Toggle() override;

    // The plot on which the tableau's result is marked while the pointer is
    // over it; its coordinates are plot pixels.
    void SetPlot(QWidget* plot);
    const QWidget* Marker() const { return marker_.data(); }

    // Places the window beside the main window, where it leaves the plot
    // uncovered: to its right, else below, left or above it, the first
    // where the screen has room; else below it, kept on the screen. Done
    // again each time the window opens until the user moves it (a window
    // system may place it elsewhere all the same).
    void PlaceBeside(const QWidget& main);

    // Shown when the user left it open at the end of the last run (kept in
    // the program's settings, "working/open"), else hidden.
    void RestoreOpen();

    // What the tests read.
    QTabWidget& Tabs() const { return *tabs_; }
    QTableWidget& DividedDifferenceView() const { return *dividedDifferences_; }
    QTableWidget& NevilleTable() const { return *neville_; }
    QTableWidget& BasisTable() const { return *basis_; }
    QTextBrowser& FormulaView() const { return *formula_; }
    QComboBox& OrientationChoice() const { return *orientation_; }
    QCheckBox& BasisOverlay() const { return *basisOverlay_; }
    QCheckBox& NewtonOverlay() const { return *newtonOverlay_; }
    QComboBox& LessonChoice() const { return *lesson_; }
    QPushButton& LessonButton() const { return *showLesson_; }
    QSpinBox& ColumnField() const { return *column_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceNow();
    void moveEvent(QMoveEvent* event) override;

    QPointer<const QWidget> beside_;
    bool placing_ = false;
    bool movedByUser_ = false;
    void BuildControls();
    void Retranslate();
    void Refresh();
    void ShowForms(std::span<const Vertex> vertices, Orientation orientation);
    void ShowAt(std::span<const Vertex> vertices, Orientation orientation);
    void CopyLatex(FormulaForm form);
    void RememberOpen(bool open);
    Orientation Oriented() const;

    PlotSession& session_;
    QComboBox* orientation_ = nullptr;
    QCheckBox* basisOverlay_ = nullptr;
    QCheckBox* newtonOverlay_ = nullptr;
    QComboBox* lesson_ = nullptr;
    QPushButton* showLesson_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTextBrowser* formula_ = nullptr;
    QPushButton* copyLatex_[3] = {};
    QTableWidget* dividedDifferences_ = nullptr;
    QSpinBox* column_ = nullptr;
    QTableWidget* neville_ = nullptr;
    QLabel* nevilleResult_ = nullptr;
    QTableWidget* basis_ = nullptr;
    QLabel* orientationLabel_ = nullptr;
    QLabel* lessonLabel_ = nullptr;
    QLabel* columnLabel_ = nullptr;
    QLabel* ddCaption_ = nullptr;
    QPointer<QWidget> plot_;
    QPointer<TableauMarker> marker_;
    bool pointerOnPlot_ = false;
    double lastCostMs_ = 0.0;
    bool dragging_ = false;
};

} // namespace kurvano
