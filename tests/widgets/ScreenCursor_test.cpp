// The application-wide cursor keeps at most one override on Qt's stack.
#include "widgets/ScreenCursor.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// The cursor set through Screen must agree with the override that Qt reports, and must leave other
// overrides in place. Qt's override stack is shared by the whole application, so a test has to
// leave it empty for the next one.
TEST(ScreenCursor, OverridesWithOneEntryAndRemovesItOnDefault) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    for (TCursor cursor : {crHourGlass, crSizeAll, crHandPoint, crHourGlass}) {
        Screen::SetCursor(cursor);
        EXPECT_EQ(Screen::Cursor(), cursor);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), CursorShape(cursor));
    }
    // One return to the default empties the stack after four changes, so each change replaced the
    // entry.
    Screen::SetCursor(crDefault);
    EXPECT_EQ(Screen::Cursor(), crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one entry only, now gone";
    // A repeated default must find nothing more to remove.
    Screen::SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScreenCursor, LeavesOverridesOfOthersAlone) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    Screen::SetCursor(crCross);
    // Takes away the cross only, which uncovers the I-beam set before it.
    Screen::SetCursor(crDefault);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    QGuiApplication::restoreOverrideCursor();
}

TEST(ScreenCursor, MapsTheConstantsToShapes) {
    // An unknown constant such as -999 falls back to the arrow.
    const std::vector<std::pair<TCursor, Qt::CursorShape>> cases = {
        {crDefault, Qt::ArrowCursor},
        {crArrow, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},
        {crHourGlass, Qt::WaitCursor},
        {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},
        {-999, Qt::ArrowCursor},
    };
    for (const auto& [cursor, shape] : cases)
        EXPECT_EQ(CursorShape(cursor), shape) << cursor;
}

} // namespace
} // namespace kurvano
