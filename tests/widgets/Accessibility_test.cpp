// What a screen reader is told about the spin field: role, value, range,
// the arrow buttons' names, and a value-change event whenever the value
// changes, whichever way it changed.
#include "widgets/Accessibility.h"
#include "widgets/SpinEdit.h"

#include <QAccessible>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kurvano {
namespace {

// Collects the value-change events the program sends for one object.
class ValueEventSpy {
public:
    // Installing the observer returns the one before it, which is kept for the destructor. The
    // lambda holds this, so the spy must stay at its address while installed. The event type is
    // tested before the cast, which is valid only for value changes.
    explicit ValueEventSpy(QObject* watched)
        : previous_(SetAccessibleEventObserver([this, watched](QAccessibleEvent& event) {
              if (event.object() == watched && event.type() == QAccessible::ValueChanged)
                  values_.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value());
          })) {}
    // Puts the earlier observer back, so nested spies have to end in the reverse order of their
    // creation.
    ~ValueEventSpy() { SetAccessibleEventObserver(previous_); }
    // A copy would restore the observer a second time, while events still went to the original.
    ValueEventSpy(const ValueEventSpy&) = delete;
    ValueEventSpy& operator=(const ValueEventSpy&) = delete;
    const std::vector<QVariant>& Values() const { return values_; }

private:
    // Declared before previous_ and so constructed first: the list exists by the time the observer
    // is installed.
    std::vector<QVariant> values_;
    AccessibleEventObserver previous_;
};

TEST(SpinEditAccessible, IsASpinButtonWithValueAndRange) {
    SpinEdit field(1, 20);
    field.SetValue(7);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&field);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::SpinBox);
    EXPECT_EQ(access->text(QAccessible::Value), QStringLiteral("7"));
    QAccessibleValueInterface* value = access->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 7);
    EXPECT_EQ(value->minimumValue().toInt(), 1);
    EXPECT_EQ(value->maximumValue().toInt(), 20);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
}

TEST(SpinEditAccessible, SettingTheValueKeepsTheRange) {
    SpinEdit field(1, 10);
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(&field)->valueInterface();
    ASSERT_NE(value, nullptr);
    // The rows run on one field and build on each other. 11 and -3 are drawn to the nearest limit,
    // 10 and 1; the text that is no number then leaves that 1 in place.
    const std::vector<std::pair<QVariant, QString>> cases = {
        {4, QStringLiteral("4")},
        {10, QStringLiteral("10")},
        {11, QStringLiteral("10")},
        {-3, QStringLiteral("1")},
        {QStringLiteral("not a number"), QStringLiteral("1")}, // unchanged
    };
    for (const auto& [given, text] : cases) {
        value->setCurrentValue(given);
        EXPECT_EQ(field.text(), text) << given.toString().toStdString();
    }
}

// The order of the children is compared too: Increase comes first.
TEST(SpinEditAccessible, ArrowButtonsAreNamedChildren) {
    SpinEdit field(1, 10);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&field);
    std::vector<std::pair<QString, QAccessible::Role>> children;
    for (int i = 0; i < access->childCount(); ++i)
        children.emplace_back(access->child(i)->text(QAccessible::Name), access->child(i)->role());
    const std::vector<std::pair<QString, QAccessible::Role>> expected = {
        {QStringLiteral("Increase"), QAccessible::Button},
        {QStringLiteral("Decrease"), QAccessible::Button},
    };
    EXPECT_EQ(children, expected);
    // The named buttons are the ones that step the value.
    field.SetValue(5);
    // Presses the button through the accessibility interface, the way a screen reader would, and
    // not by a mouse click.
    QAccessible::queryAccessibleInterface(field.UpButton())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(field.Value(), 6);
}

TEST(SpinEditAccessible, EveryChangeOfTheValueIsAnnounced) {
    SpinEdit field(1, 10);
    field.SetValue(3);
    // Created after the value is set to 3, so that change is not in the list.
    ValueEventSpy spy(&field);
    QTest::keyClick(&field, Qt::Key_Up); // stepped: 4
    field.UpButton()->click();           // the arrow button: 5
    // With the text selected, the typed 9 replaces the 5 instead of being added to it.
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("9")); // typed over: 9
    field.SetValue(1);                             // written: 1
    std::vector<int> heard;
    for (const QVariant& value : spy.Values())
        heard.push_back(value.toInt());
    // The whole list is compared, so a change announced twice fails just as a missing one does.
    EXPECT_EQ(heard, (std::vector<int>{4, 5, 9, 1}));
}

} // namespace
} // namespace kurvano
