#pragma once
// What assistive technology (a screen reader through AT-SPI) is told about
// the program's own controls. Standard widgets keep the toolkit's own
// accessible interfaces, but for two of the toolkit's message boxes: the
// row of buttons is never focused itself, and the icon is named by the kind
// of message. The spin field is described here, and a control whose
// description needs more than the widget knows (the plot) gets a maker of
// its own.

#include <QAccessibleWidget>
#include <functional>

namespace kurvano {

class SpinEdit;

// The spin field as a spin button: its text as its value, its range, and
// the arrow buttons ("Increase", "Decrease") as its children.
class SpinEditAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinEditAccessible(SpinEdit* field);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The value is the field's value read from its text; setting it writes
    // the value limited to the range, as the arrow keys do.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SpinEdit* Field() const;
};

// Makes the accessible interface of one widget.
using AccessibleMaker = std::function<QAccessibleInterface*(QWidget* widget)>;

// The interface of widget is made by maker from now on, until the widget is
// destroyed. To take effect it must be set before anything has asked for the
// widget's interface (in the constructor of its window).
void SetAccessibleMaker(QWidget* widget, AccessibleMaker maker);

// Sends event to assistive technology, as QAccessible::updateAccessibility
// does; every event the program's own code sends goes through here, so that
// an observer (a test) sees them whether or not a screen reader listens.
void Announce(QAccessibleEvent& event);
using AccessibleEventObserver = std::function<void(QAccessibleEvent& event)>;
// Whether an event sent now reaches anyone: a screen reader or an observer.
// Events that take work to make are made only then.
bool AccessibleEventsWanted();
// Replaces the observer (none by default); returns the one before.
AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer);

// Installs the program's accessible factory: once, when the application is
// set up; a second call does nothing.
void InstallAccessibleFactory();

} // namespace kurvano
