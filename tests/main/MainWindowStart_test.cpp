// Start-up: the layout, the start-up picture and where the focus is.
#include "MainWindowTestSupport.h"
#include "main/MainLayout.h"
#include "widgets/Fonts.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QRadioButton>
#include <vector>

namespace kurvano::testing {
namespace {

// Compares a freshly started window with expectations worked out apart from it: vertices written
// as literals, a picture that the engine and renderer draw without a window, and the constants of
// the layout table. The fixture builds a new window with its own engine state and a fixed clock
// for each test, so no plot state carries over between tests. The picture is checked both as the
// plot's own image and as grabbed from the window, which also takes in what lies over the plot.
TEST_F(MainWindowTest, StartsWithTheStartupPictureAnEmptyReadoutAndLagrange) {
    const std::vector<Vertex> startup = {{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}};
    const PlotState& plot = Engine().Plot;
    // Stops here on a wrong count, so the loop does not read entries past the live ones. Entry
    // counts from 1 and the vector from 0: entry 1 is compared with startup[0], (30,189).
    ASSERT_EQ(plot.VertexCount, 5);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(plot.Entry(k), startup[static_cast<std::size_t>(k - 1)]) << "entry " << k;
    EXPECT_EQ(plot.SampleStep, 1);
    EXPECT_EQ(plot.DragIndex, 0);
    EXPECT_EQ(plot.HoverIndex, 0);
    // 13:45:30.250 is 49,530 s and 250 ms into the day, hence 49,530,250. The vertices above come
    // from the fixed start-up seed, so the clock may replace it only after they are drawn.
    EXPECT_EQ(Engine().Seed.Value, FixedClockSeed) << "reseeded from the clock afterwards";

    EXPECT_TRUE(run->Picture() == StartupPicture());
    EXPECT_TRUE(Ui().Label3->text().isEmpty());
    EXPECT_EQ(Ui().RadioGroup1->ItemIndex(), MethodLagrange);
    EXPECT_EQ(Focus(), Ui().RadioGroup1->Item(MethodLagrange));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Ui().Button1);
}

// A plain TEST, since the fixture would bring a third window. The first window is closed before
// the second starts, so the two do not compete for activation; picture is a copy and outlasts the
// close.
TEST(MainWindowStart, TwoStartsShowTheSamePicture) {
    StartedWindow first;
    ASSERT_TRUE(first.active);
    const QImage picture = first.Picture();
    first.form.close();
    StartedWindow second;
    ASSERT_TRUE(second.active);
    EXPECT_TRUE(second.Picture() == picture);
    EXPECT_TRUE(picture == StartupPicture());
}

TEST_F(MainWindowTest, TheWindowShowsThePlotPixelsAsDrawn) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form1()));
    // QImage equality also compares the pixel format, so the grab is converted before the
    // comparison. The empty readout is part of the grab: a background painted by it would show up
    // as a difference.
    const QImage shown = Form1()
                             .grab(QRect(0, 0, PlotWidth, PlotHeight))
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == StartupPicture());
}

TEST_F(MainWindowTest, FollowsTheLayoutTable) {
    namespace layout = main_layout;
    TForm1& f = Form1();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kurvano!"));
    EXPECT_EQ(f.size(), QSize(layout::ClientWidth, layout::ClientHeight));
    EXPECT_EQ(f.font().pixelSize(), DialogFontPixels);

    struct Row {
        QWidget* control;
        layout::ControlLayout place;
        // Null for a control that has no caption to compare.
        QString caption;
    };
    const std::vector<Row> rows = {
        {ControlsOf(f).Image1, layout::Image1, {}},
        {ControlsOf(f).Button1, layout::Button1, ControlsOf(f).Button1->text()},
        {ControlsOf(f).SpinEdit1, layout::SpinEdit1, {}},
        {ControlsOf(f).SpinEdit2, layout::SpinEdit2, {}},
        {ControlsOf(f).Button2, layout::Button2, ControlsOf(f).Button2->text()},
        {ControlsOf(f).Button3, layout::Button3, ControlsOf(f).Button3->text()},
        {ControlsOf(f).RadioGroup1, layout::RadioGroup1, ControlsOf(f).RadioGroup1->title()},
        {ControlsOf(f).CheckBox1, layout::CheckBox1, ControlsOf(f).CheckBox1->text()},
    };
    for (const Row& row : rows) {
        const char* name = row.control->metaObject()->className();
        EXPECT_EQ(row.control->geometry(),
                  QRect(row.place.Left, row.place.Top, row.place.Width, row.place.Height))
            << name;
        EXPECT_EQ(row.control->toolTip(), QString::fromLatin1(row.place.Hint)) << name;
        if (!row.caption.isNull()) {
            EXPECT_EQ(row.caption, QString::fromLatin1(row.place.Caption)) << name;
        }
    }
    EXPECT_EQ(ControlsOf(f).Label1->pos(), QPoint(432, 119));
    EXPECT_EQ(ControlsOf(f).Label2->pos(), QPoint(432, 167));
    EXPECT_EQ(ControlsOf(f).Label1->buddy(), ControlsOf(f).SpinEdit1);
    EXPECT_EQ(ControlsOf(f).Label2->buddy(), ControlsOf(f).SpinEdit2);
    EXPECT_EQ(f.DefaultButton(), ControlsOf(f).Button1);
    EXPECT_EQ(f.CancelButton(), ControlsOf(f).Button2);
    EXPECT_TRUE(ControlsOf(f).CheckBox1->isChecked());
    EXPECT_EQ(ControlsOf(f).SpinEdit1->text(), QStringLiteral("5"));
    EXPECT_EQ(ControlsOf(f).SpinEdit2->text(), QStringLiteral("10"));
    EXPECT_EQ(ControlsOf(f).SpinEdit1->MaxValue(), 10);
    EXPECT_EQ(ControlsOf(f).SpinEdit2->MaxValue(), 20);
    // Two characters are just enough for the largest value, 10.
    EXPECT_EQ(ControlsOf(f).SpinEdit1->maxLength(), 2);
    const QStringList items = {QStringLiteral("&Lagrange"), QStringLiteral("&Nevill"),
                               QStringLiteral("N&ewton")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ControlsOf(f).RadioGroup1->Item(i)->text(), items[i]);

    // The plot takes the focus by Tab only (a click edits and leaves the
    // focus where it was) and shows the cross hair; the readout lies above
    // it and lets it show through.
    EXPECT_EQ(ControlsOf(f).Image1->focusPolicy(), Qt::TabFocus);
    EXPECT_EQ(ControlsOf(f).Image1->cursor().shape(), Qt::CrossCursor);
    EXPECT_FALSE(ControlsOf(f).Label3->autoFillBackground());
    // Qt stacks sibling widgets in the order of children(), so the higher index lies on top.
    const QObjectList& stack = f.children();
    EXPECT_GT(stack.indexOf(ControlsOf(f).Label3), stack.indexOf(ControlsOf(f).Image1));
}

} // namespace
} // namespace kurvano::testing
