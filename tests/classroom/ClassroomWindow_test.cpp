// The classroom window's grid of handed-in sets: a name is shown as plain
// text whatever it holds, a click opens exactly the set handed in, Dismiss
// takes the tile away, and a full grid takes no more.

#include "classroom/ClassroomWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

// Searches all descendants by accessible name, which holds the set's name and so tells one tile's
// button from another's. Null when none matches, which the tests also use to show that a tile is
// gone.
QPushButton* ButtonNamed(const ClassroomWindow& window, const QString& accessibleName) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() == accessibleName)
            return button;
    }
    return nullptr;
}

TEST(ClassroomWindow, ShowsNamesAsPlainTextAndOpensTheSetHandedIn) {
    ClassroomWindow window;
    std::vector<std::vector<Vertex>> opened;
    window.SetOnOpen([&opened](const std::vector<Vertex>& set) { opened.push_back(set); });
    const std::vector<Vertex> ann{{50, 100}, {133, 200}};
    const std::vector<Vertex> markup{{60, 110}};
    ASSERT_TRUE(window.AddHandIn(HandIn{"Ann", ann}, 10));
    ASSERT_TRUE(window.AddHandIn(HandIn{"<b>Bo</b><img src=x>", markup}, 10));
    EXPECT_EQ(window.HandInsWaiting(), 2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Share with the class: 2 handed in"));

    // Without this flag the loop would pass even if no label held the name.
    bool shownAsText = false;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("<b>Bo</b><img src=x>")) {
            // text() gives back the raw string in either format, so the format has to be checked
            // too: Qt's default, AutoText, would render these tags.
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            shownAsText = true;
        }
    }
    EXPECT_TRUE(shownAsText);

    QPushButton* open = ButtonNamed(window, QStringLiteral("Open the set of <b>Bo</b><img src=x>"));
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    // Must stop the test on failure, since opened[0] is read next.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], markup);

    QPushButton* dismiss = ButtonNamed(window, QStringLiteral("Dismiss the set of Ann"));
    ASSERT_NE(dismiss, nullptr);
    QTest::mouseClick(dismiss, Qt::LeftButton);
    // Two tiles less the dismissed one leaves 1, so opening a set did not take its tile away.
    EXPECT_EQ(window.HandInsWaiting(), 1);
    // A widget given to deleteLater() stays among its parent's children until this event is
    // delivered, and no event loop runs here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ButtonNamed(window, QStringLiteral("Open the set of Ann")), nullptr);
    EXPECT_NE(ButtonNamed(window, QStringLiteral("Open the set of <b>Bo</b><img src=x>")), nullptr);
}

TEST(ClassroomWindow, AFullGridTakesNoMore) {
    ClassroomWindow window;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(window.AddHandIn(HandIn{"x", {{50, 100}}}, 3)) << i;
    // The limit comes with each call: with 3 tiles held and a limit of 3, the fourth is refused
    // and the count stays at 3.
    EXPECT_FALSE(window.AddHandIn(HandIn{"y", {{50, 100}}}, 3));
    EXPECT_EQ(window.HandInsWaiting(), 3);
}

TEST(ClassroomWindow, AnUnnamedSetIsShownSo) {
    ClassroomWindow window;
    ASSERT_TRUE(window.AddHandIn(HandIn{"", {{50, 100}}}, 3));
    EXPECT_NE(ButtonNamed(window, QStringLiteral("Open the set of (no name)")), nullptr);
}

} // namespace
} // namespace kurvano
