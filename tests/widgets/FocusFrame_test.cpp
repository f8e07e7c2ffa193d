// The focus frame: its colour on any theme, and its place around the focused
// control of a window.
#include "widgets/Contrast.h"
#include "widgets/FocusFrame.h"

#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

TEST(FocusFrameColour, StandsOutFromTheWindowOnEveryTheme) {
    struct Case {
        const char* Name;
        QColor Window;
        QColor Highlight;
    };
    const Case cases[] = {
        {"light, faint highlight", QColor(0xEF, 0xEF, 0xEF), QColor(0x30, 0x8C, 0xC6)},
        {"light, strong highlight", QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80)},
        {"dark, dark highlight", QColor(0x2B, 0x2B, 0x2B), QColor(0x1D, 0x54, 0x8A)},
        {"highlight as the window", QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QPalette palette;
        palette.setColor(QPalette::Window, c.Window);
        palette.setColor(QPalette::Highlight, c.Highlight);
        const QColor colour = FocusFrameColour(palette);
        EXPECT_GE(ContrastRatio(colour, c.Window), MinimumFocusContrast);
        // A highlight that stands out already is taken as it is.
        if (ContrastRatio(c.Highlight, c.Window) >= MinimumFocusContrast) {
            EXPECT_EQ(colour, c.Highlight);
        }
    }
}

TEST(FocusFrame, FollowsTheFocusedControlOutsideIt) {
    QWidget window;
    window.resize(200, 100);
    auto* first = new QLineEdit(&window);
    first->setGeometry(10, 10, 80, 20);
    auto* second = new QLineEdit(&window);
    second->setGeometry(0, 50, 80, 20);
    auto* frame = new FocusFrame(&window);
    frame->SetWidth(second, 5);
    first->setFocus();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    struct Case {
        QWidget* Control;
        QRect Around; // the frame's bounds
    };
    const Case cases[] = {
        {first, QRect(8, 8, 84, 24)},
        // Wider, and cut off at the window's left edge.
        {second, QRect(0, 45, 85, 30)},
    };
    for (const Case& c : cases) {
        c.Control->setFocus();
        EXPECT_EQ(frame->Around(), c.Control);
        const QRegion place = frame->Place();
        EXPECT_EQ(place.boundingRect(), c.Around);
        EXPECT_TRUE(place.intersected(c.Control->geometry()).isEmpty());
    }
    // Moved, the control takes the frame along.
    second->move(100, 60);
    EXPECT_EQ(frame->Place().boundingRect(), QRect(95, 55, 90, 30));
    // Hidden, it takes the frame away, to wherever the focus went.
    second->hide();
    EXPECT_NE(frame->Around(), second);
    EXPECT_TRUE(frame->Place().intersected(QRect(95, 55, 90, 30)).isEmpty());
}

} // namespace
} // namespace kurvano
