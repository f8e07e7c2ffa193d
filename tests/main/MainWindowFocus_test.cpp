// The focus as a keyboard user sees it: every control shows it, the plot
// with a frame outside its picture, and the default button's frame gives
// way to the focused button.
#include "MainWindowTestSupport.h"
#include "support/FocusShown.h"
#include "widgets/FocusFrame.h"
#include "widgets/RadioGroup.h"
#include "widgets/SpinEdit.h"

#include <QRadioButton>
#include <string>
#include <vector>

namespace kurvano::testing {
namespace {

const QRect PlotArea(0, 0, PlotWidth, PlotHeight);

class FocusTest : public MainWindowTest {
protected:
    QImage Shown() { return Form1().grab().toImage().convertToFormat(QImage::Format_RGB32); }
    FocusFrame& Frame() {
        auto* frame = Form1().findChild<FocusFrame*>();
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    std::vector<QWidget*> TabOrder() {
        const auto c = Ui();
        return {c.RadioGroup1->Item(0),
                c.Button1,
                c.SpinEdit1,
                c.SpinEdit2,
                c.CheckBox1,
                c.Button3,
                c.Button2,
                c.Image1};
    }
    // One key that moves the focus: the window before and after differ, in
    // a way that can be seen.
    void ExpectSeen(Qt::Key key, Qt::KeyboardModifiers mods, QWidget* to, const std::string& what) {
        SCOPED_TRACE(what);
        const QImage before = Shown();
        Press(key, mods);
        ASSERT_EQ(Focus(), to);
        const PictureChange change = CompareShown(before, Shown());
        EXPECT_GT(change.Changed, 0);
        EXPECT_GE(change.Contrast, SeenContrast);
    }
};

TEST_F(FocusTest, TheSelectedMethodShowsTheFocusAtTheStart) {
    QWidget* item = Ui().RadioGroup1->Item(MethodLagrange);
    ASSERT_EQ(Focus(), item);
    EXPECT_EQ(Frame().Around(), item);
    const QImage marked = Shown();
    Frame().hide();
    const PictureChange change = CompareShown(Shown(), marked);
    EXPECT_GT(change.Changed, 0);
    EXPECT_GE(change.Contrast, SeenContrast);
    // The frame is around the item, and none of it on the item itself.
    const QRect itemArea(item->mapTo(&Form1(), QPoint(0, 0)), item->size());
    EXPECT_TRUE(itemArea.adjusted(-2, -2, 2, 2).contains(change.Bounds));
    EXPECT_TRUE(Frame().Place().intersected(itemArea).isEmpty());
}

TEST_F(FocusTest, EveryTabStepShowsWhereTheFocusWent) {
    const std::vector<QWidget*> order = TabOrder();
    ASSERT_EQ(Focus(), order[0]);
    for (std::size_t i = 1; i <= order.size(); ++i)
        ExpectSeen(Qt::Key_Tab, Qt::NoModifier, order[i % order.size()],
                   "Tab " + std::to_string(i));
    for (std::size_t i = order.size(); i-- > 0;)
        ExpectSeen(Qt::Key_Backtab, Qt::ShiftModifier, order[i],
                   "Shift+Tab to " + std::to_string(i));
}

TEST_F(FocusTest, ThePlotsFocusFrameLiesOutsideThePicture) {
    const QImage pictureBefore = run->Picture();
    const QImage before = Shown();
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // from the method selector back to the plot
    ASSERT_EQ(Focus(), Ui().Image1);
    EXPECT_TRUE(run->Picture() == pictureBefore);
    EXPECT_TRUE(run->Picture() == StartupPicture());

    const QRegion place = Frame().Place();
    EXPECT_FALSE(place.isEmpty());
    EXPECT_TRUE(place.intersected(PlotArea).isEmpty());
    EXPECT_EQ(place.boundingRect(), QRect(PlotWidth, 0, 4, PlotHeight));

    // What changed on the plot's pixels is the selected vertex's mark and
    // the readout that names it, both over the picture; the frame beside the
    // plot stands out from the window.
    const QImage after = Shown();
    QRegion mark = Ui().Label3->isVisible() ? QRegion(Ui().Label3->geometry()) : QRegion();
    for (const QWidget* child : Ui().Image1->findChildren<QWidget*>())
        if (child->isVisible())
            mark |= QRect(child->mapTo(&Form1(), QPoint(0, 0)), child->size());
    int outsideTheMark = 0;
    for (int y = 0; y < PlotHeight; ++y)
        for (int x = 0; x < PlotWidth; ++x)
            outsideTheMark +=
                before.pixel(x, y) != after.pixel(x, y) && !mark.contains(QPoint(x, y));
    EXPECT_EQ(outsideTheMark, 0);
    const QRect beside(PlotWidth, 0, Form1().width() - PlotWidth, PlotHeight);
    const PictureChange change = CompareShown(before.copy(beside), after.copy(beside));
    EXPECT_GT(change.Changed, 0);
    EXPECT_GE(change.Contrast, SeenContrast);
}

// The default frame is the one button's that Enter would click: the focused
// button's, else "Draw vertex"'s.
TEST_F(FocusTest, TheDefaultFrameGoesToTheFocusedButton) {
    const auto c = Ui();
    struct Case {
        QWidget* Focused;
        QPushButton* Default;
    };
    const Case cases[] = {
        {c.RadioGroup1->Item(0), c.Button1},
        {c.Button1, c.Button1},
        {c.SpinEdit1, c.Button1},
        {c.CheckBox1, c.Button1},
        {c.Button3, c.Button3},
        {c.Button2, c.Button2},
        {c.Image1, c.Button1},
    };
    for (const Case& entry : cases) {
        entry.Focused->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(Focus(), entry.Focused);
        EXPECT_EQ(Frame().Around(), entry.Focused);
        for (QPushButton* button : {c.Button1, c.Button2, c.Button3})
            EXPECT_EQ(button->isDefault(), button == entry.Default)
                << button->text().toStdString() << " with the focus on "
                << entry.Focused->metaObject()->className();
    }
}

} // namespace
} // namespace kurvano::testing
