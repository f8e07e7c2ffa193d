// The Working window over a real plot session: its tables and their headers
// (as a screen reader gets them), the tableau following the pointer, the
// orientation, the overlays and lesson sets handed to the session, and the
// open window remembered in the settings.

#include "render/PixelPicture.h"
#include "session/PlotSession.h"
#include "working/WorkingWindow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

class NoLabel final : public ReadoutLabel {
public:
    void SetText(std::string_view) override {}
    void SetLeft(std::int32_t) override {}
    void SetTop(std::int32_t) override {}
    std::int32_t TextWidth(std::string_view text) const override {
        return static_cast<std::int32_t>(text.size()) * 6;
    }
};

class NoonClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override { return {12, 0, 0, 0}; }
};

const VertexList Arch{{50, 100}, {133, 200}, {312, 150}};

class WorkingWindowTest : public ::testing::Test {
protected:
    WorkingWindowTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        session.Start(Arch);
    }

    QString Text(QTableWidget& table, int row, int column) {
        const QTableWidgetItem* item = table.item(row, column);
        return item == nullptr ? QString() : item->text();
    }

    QTemporaryDir settingsDir;
    EngineState engine;
    PixelPicture picture;
    NoLabel readout;
    NoonClock clock;
    PlotSession session{engine, picture, readout, clock};
    WorkingWindow window{session};
};

TEST_F(WorkingWindowTest, TablesOfTheSetWithTheirHeaders) {
    window.show();
    QTableWidget& dd = window.DividedDifferenceView();
    ASSERT_EQ(dd.rowCount(), 3);
    ASSERT_EQ(dd.columnCount(), 3);
    EXPECT_EQ(dd.horizontalHeaderItem(1)->text(), QStringLiteral("f[xᵢ … xᵢ₊1]"));
    EXPECT_EQ(dd.verticalHeaderItem(1)->text(), QStringLiteral("x = 133"));
    EXPECT_EQ(Text(dd, 0, 1), "100/83");
    EXPECT_EQ(Text(dd, 0, 2), "-11025/1946267");
    EXPECT_EQ(Text(dd, 1, 1), "-50/179");
    EXPECT_TRUE(dd.item(0, 2)->font().bold()); // the top edge: Newton's coefficients
    EXPECT_FALSE(dd.item(1, 1)->font().bold());

    // A screen reader finds a table with its column and row headers. (Taken
    // as the table's children: the headers a cell lists are made anew on
    // every call and never freed.)
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&dd);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    QStringList columnHeaders;
    QStringList rowHeaders;
    for (int k = 0; k < table->childCount(); ++k) {
        QAccessibleInterface* child = table->child(k);
        if (child == nullptr)
            continue;
        if (child->role() == QAccessible::ColumnHeader)
            columnHeaders << child->text(QAccessible::Name);
        else if (child->role() == QAccessible::RowHeader)
            rowHeaders << child->text(QAccessible::Name);
    }
    EXPECT_TRUE(columnHeaders.contains(QStringLiteral("f[xᵢ … xᵢ₊2]")))
        << columnHeaders.join(u'|').toStdString();
    EXPECT_TRUE(rowHeaders.contains(QStringLiteral("x = 50")))
        << rowHeaders.join(u'|').toStdString();

    EXPECT_TRUE(window.FormulaView().toPlainText().contains(QStringLiteral("p(x) = 100 + ")));
}

TEST_F(WorkingWindowTest, TheTableauFollowsThePointerAndTheOrientation) {
    window.show();
    window.PointerAt(100);
    EXPECT_EQ(window.ColumnField().value(), 100);
    QTableWidget& neville = window.NevilleTable();
    ASSERT_EQ(neville.rowCount(), 3);
    // P[0..2](100): exact, then the 80-bit value the curve is drawn with.
    EXPECT_EQ(Text(neville, 0, 2), "330062950/1946267\n169.5877030232748");
    EXPECT_EQ(Text(neville, 0, 1), "13300/83\n160.24096385542168");
    EXPECT_EQ(Text(window.BasisTable(), 3, 0), "1"); // the basis sums to 1

    window.OrientationChoice().setCurrentIndex(1);
    EXPECT_EQ(Text(neville, 0, 0), "189\n189");
    EXPECT_TRUE(session.Overlays().UpwardsReadout); // the readout turns with the tables
    EXPECT_EQ(Text(window.DividedDifferenceView(), 0, 1), "-100/83");
}

// The tableau's result, p(100) = 169.59, drawn at row 170, is marked on the
// plot while the pointer is there; the plot's own picture stays as it is.
TEST_F(WorkingWindowTest, TheResultIsMarkedOnThePlotWhileThePointerIsThere) {
    QWidget plot;
    plot.resize(PlotWidth, PlotHeight);
    window.SetPlot(&plot);
    plot.show();
    window.show();
    ASSERT_NE(window.Marker(), nullptr);
    EXPECT_FALSE(window.Marker()->isVisible());
    window.PointerAt(100);
    ASSERT_TRUE(window.Marker()->isVisible());
    EXPECT_EQ(window.Marker()->geometry().center(), QPoint(100, 170));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&plot, &leave);
    EXPECT_FALSE(window.Marker()->isVisible());
    window.SetPlot(nullptr);
}

TEST_F(WorkingWindowTest, OverlaysAndLessonSetsGoToTheSession) {
    window.show();
    window.BasisOverlay().setChecked(true);
    EXPECT_EQ(session.Overlays(), (PlotOverlays{true, false}));
    window.NewtonOverlay().setChecked(true);
    window.BasisOverlay().setChecked(false);
    EXPECT_EQ(session.Overlays(), (PlotOverlays{false, true}));

    window.LessonChoice().setCurrentIndex(3); // the parabola
    window.LessonButton().click();
    EXPECT_EQ(session.CurrentVertices(), LessonVertices(LessonSet::Parabola, 3));
    // The window follows the session's picture; the set is one undo step.
    window.PlotShown(false);
    EXPECT_EQ(window.DividedDifferenceView().rowCount(), 5);
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.CurrentVertices(), Arch);
}

TEST_F(WorkingWindowTest, AWindowLeftOpenOpensAgain) {
    window.RestoreOpen();
    EXPECT_FALSE(window.isVisible());
    window.Toggle();
    EXPECT_TRUE(window.isVisible());
    {
        WorkingWindow next{session};
        next.RestoreOpen();
        EXPECT_TRUE(next.isVisible());
    }
    window.Toggle();
    WorkingWindow after{session};
    after.RestoreOpen();
    EXPECT_FALSE(after.isVisible());
}

} // namespace
} // namespace kurvano
