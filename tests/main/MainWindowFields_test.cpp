// The Points and Precision fields: the reading rule and what leaving them does.
#include "MainWindowTestSupport.h"
#include "widgets/SpinEdit.h"

#include <vector>

namespace kurvano::testing {
namespace {

// Enter and Alt+D reach "Draw vertex" with the focus still in the field, so
// it reads whatever the field holds, limited to 1 ... 10.
TEST_F(MainWindowTest, DrawVertexReadsPointsThroughTheReadingRule) {
    // Each pair holds a typed text and the vertex count it must give: "0" and "-5" are raised to
    // 1, "99" is lowered to 10, and text without a number, empty or a lone sign, counts as 1.
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("0"), 1},  {QStringLiteral("99"), 10}, {QString(), 1},
        {QStringLiteral("-5"), 1}, {QStringLiteral("-"), 1},   {QStringLiteral("7"), 7},
    };
    // The modifiers also choose the key below: none means Return, Alt means D.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        for (const auto& [text, count] : cases) {
            Ui().SpinEdit1->setFocus();
            Ui().SpinEdit1->setText(text);
            Press(mods ? Qt::Key_D : Qt::Key_Return, mods);
            EXPECT_EQ(Engine().Plot.VertexCount, count) << '"' << text.toStdString() << '"';
            EXPECT_EQ(Focus(), Ui().SpinEdit1);
            // Nothing has left the field yet, so "99" still stands there although 10 vertices were
            // drawn.
            EXPECT_EQ(Ui().SpinEdit1->text(), text) << "the field is not corrected";
        }
    }
}

TEST_F(MainWindowTest, LeavingAFieldCorrectsItsText) {
    struct Case {
        SpinEdit* field;
        QString text;
        QString after;
    };
    SpinEdit* points = Ui().SpinEdit1;
    SpinEdit* precision = Ui().SpinEdit2;
    const std::vector<Case> cases = {
        {points, QString(), QStringLiteral("1")},
        {points, QStringLiteral("0"), QStringLiteral("1")},
        {points, QStringLiteral("15"), QStringLiteral("10")},
        {points, QStringLiteral("7"), QStringLiteral("7")},
        {points, QStringLiteral("-"), QStringLiteral("-")},
        {precision, QString(), QStringLiteral("1")},
        {precision, QStringLiteral("25"), QStringLiteral("20")},
        {precision, QStringLiteral("-3"), QStringLiteral("1")},
        {precision, QStringLiteral("15"), QStringLiteral("15")},
    };
    for (const Case& c : cases) {
        c.field->setFocus();
        c.field->setText(c.text);
        Press(Qt::Key_Tab);
        // Unless the focus really moved, the text check below would say nothing about leaving the
        // field.
        ASSERT_NE(Focus(), c.field);
        EXPECT_EQ(c.field->text(), c.after) << '"' << c.text.toStdString() << '"';
    }
    // A lone sign stays and reads as 1.
    points->setText(QStringLiteral("-"));
    EXPECT_EQ(Form1().PointsValue(), 1);
}

TEST_F(MainWindowTest, APlainRedrawSamplesAtOnePixelADragAtThePrecisionStep) {
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("0"), 1}, {QStringLiteral("25"), 20}, {QStringLiteral("7"), 7},
        {QStringLiteral("x"), 1}, {QStringLiteral("20"), 20},
    };
    // With "25" in the field a drag redraw samples every 20 pixels, the upper limit, and "x" falls
    // back to 1. The full redraw that follows must put the step back to 1 whatever the field
    // holds.
    for (const auto& [text, step] : cases) {
        Ui().SpinEdit2->setText(text);
        Form1().Redraw(DragStep);
        EXPECT_EQ(Engine().Plot.SampleStep, step) << '"' << text.toStdString() << '"';
        Form1().Redraw(FullPrecision);
        EXPECT_EQ(Engine().Plot.SampleStep, 1);
    }
}

TEST_F(MainWindowTest, DrawVertexScattersNewVerticesFromTheClockSeed) {
    // This has to be a copy: the key press changes the engine's own state, and a reference would
    // compare the new table with itself.
    const PlotState before = Engine().Plot;
    Ui().SpinEdit1->setText(QStringLiteral("5"));
    Press(Qt::Key_Return);
    const PlotState& after = Engine().Plot;
    EXPECT_EQ(after.VertexCount, 5);
    EXPECT_NE(after.VertexTable, before.VertexTable) << "seeded from the clock, not from 1234";
    EXPECT_FALSE(run->Picture() == StartupPicture());
}

} // namespace
} // namespace kurvano::testing
