// The radio group: notification on every change of the selection, nested
// changes, the tab stop and the arrow keys.
#include "widgets/Form.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// A radio group sits between two push buttons, and the tests change its selection by code, mouse
// and keys to see when it notifies and where the focus goes. SetUp builds a new window for each
// test and connects a recorder, which appends the selected index to seen at every notification.
// The group and the buttons are children of the form, which deletes them.
class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        before = new QPushButton(QStringLiteral("Before"), &form);
        before->setGeometry(100, 10, 80, 25);
        group = new RadioGroup(
            QStringLiteral("Method"),
            {QStringLiteral("&Lagrange"), QStringLiteral("&Nevill"), QStringLiteral("N&ewton")},
            &form);
        group->setGeometry(10, 3, 81, 81);
        after = new QPushButton(QStringLiteral("After"), &form);
        after->setGeometry(100, 50, 80, 25);
        // Leads Tab from Before into the group, and the later call leads it from the last item to
        // After.
        QWidget::setTabOrder(before, group->Item(0));
        QWidget::setTabOrder(group->Item(2), after);
        // Selected before the recorder is connected, so seen starts out empty.
        group->SetItemIndex(0);
        QObject::connect(group, &RadioGroup::clicked, group,
                         [this] { seen.push_back(group->ItemIndex()); });
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    Form form{200, 100};
    QPushButton* before = nullptr;
    RadioGroup* group = nullptr;
    QPushButton* after = nullptr;
    std::vector<int> seen; // ItemIndex at each notification
};

TEST_F(RadioGroupTest, AProgrammaticChangeNotifiesLikeAClick) {
    group->SetItemIndex(2);
    group->SetItemIndex(2);
    QTest::mouseClick(group->Item(1), Qt::LeftButton);
    QTest::mouseClick(group->Item(1), Qt::LeftButton);
    EXPECT_EQ(seen, (std::vector<int>{2, 1})) << "a change notifies, a repeat does not";
    // Index 7 is past the last item, 2. The limited value still differs from the current 1, so
    // this counts as a change and notifies.
    group->SetItemIndex(7);
    EXPECT_EQ(group->ItemIndex(), 2) << "limited to the last item";
    // Unlike 7, -1 is not limited to a valid item: it clears the selection, and that notifies too.
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2, -1}));
}

TEST_F(RadioGroupTest, AChangeInsideTheHandlerRunsItNested) {
    std::vector<int> depthAtEntry;
    int depth = 0;
    // The click selects item 2 and enters at depth 0. Setting index 1 from there runs the handler
    // again at depth 1, before the first call has returned. The index is then no longer 2, so the
    // nesting stops.
    QObject::connect(group, &RadioGroup::clicked, group, [&] {
        depthAtEntry.push_back(depth);
        ++depth;
        if (group->ItemIndex() == 2)
            group->SetItemIndex(1);
        --depth;
    });
    QTest::mouseClick(group->Item(2), Qt::LeftButton);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(depthAtEntry, (std::vector<int>{0, 1}));
    // The buttons are checked as well as the index, because the outer change must not select item
    // 2 again once the inner one is done.
    EXPECT_TRUE(group->Item(1)->isChecked());
    EXPECT_FALSE(group->Item(2)->isChecked());
}

TEST_F(RadioGroupTest, TabEntersTheGroupOnTheSelectedItem) {
    for (int selected : {0, 2, 1}) {
        group->SetItemIndex(selected);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), group->Item(selected));
        // One Tab leaves the whole group whichever item is selected, so the other two items are no
        // tab stops.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), group->Item(selected));
    }
}

TEST_F(RadioGroupTest, ArrowKeysMoveTheFocusAndSelectWrappingRound) {
    group->Item(0)->setFocus();
    // Starting at item 0, Down and Right go forward, and the third step wraps from 2 to 0. Up and
    // Left go back, wrapping from 0 to 2 first.
    const std::vector<std::pair<Qt::Key, int>> steps = {
        {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 0},
        {Qt::Key_Up, 2},   {Qt::Key_Left, 1},  {Qt::Key_Up, 0},
    };
    for (const auto& [key, index] : steps) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(group->ItemIndex(), index);
        EXPECT_EQ(QApplication::focusWidget(), group->Item(index));
    }
    // One notification for each key, the wrapping ones included.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2, 1, 0}));
}

} // namespace
} // namespace kurvano
