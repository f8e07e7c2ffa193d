/*
 * Describes widgets to assistive technology through a factory that tries a maker registered for
 * the widget, then the spin field's own interface, and otherwise returns null so that Qt asks its
 * other factories. The spin field's interface reads and writes the live field and stores no values
 * itself. The makers and the event observer are process-wide and have no locking.
 */
#include "widgets/Accessibility.h"

#include "widgets/SpinEdit.h"

#include <QHash>
#include <utility>

namespace kurvano {

SpinEditAccessible::SpinEditAccessible(SpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

// The cast holds because the constructor takes only a SpinEdit.
SpinEdit* SpinEditAccessible::Field() const {
    return static_cast<SpinEdit*>(widget());
}

QString SpinEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(t);
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast picks the second base class, whose address differs from that of the object's start;
    // the caller gets a bare void* and could not correct it.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SpinEditAccessible::currentValue() const {
    return Field()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
    // A value that QVariant cannot convert to int, such as the text "abc", leaves the field
    // unchanged.
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber)
        Field()->SetValue(number);
}

QVariant SpinEditAccessible::maximumValue() const {
    return Field()->MaxValue();
}

QVariant SpinEditAccessible::minimumValue() const {
    return Field()->MinValue();
}

QVariant SpinEditAccessible::minimumStepSize() const {
    return Field()->Increment();
}

namespace {

QHash<QObject*, AccessibleMaker>& Makers() {
    static QHash<QObject*, AccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* MakeAccessible(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (const auto found = Makers().constFind(object); found != Makers().constEnd())
        return (*found)(widget);
    // Exactly the spin field: a class derived from it describes itself.
    if (object->metaObject() == &SpinEdit::staticMetaObject)
        return new SpinEditAccessible(static_cast<SpinEdit*>(widget));
    return nullptr;
}

AccessibleEventObserver& Observer() {
    static AccessibleEventObserver observer;
    return observer;
}

} // namespace

void Announce(QAccessibleEvent& event) {
    // The observer runs first and does not replace the delivery to Qt.
    if (Observer())
        Observer()(event);
    QAccessible::updateAccessibility(&event);
}

bool AccessibleEventsWanted() {
    return static_cast<bool>(Observer()) || QAccessible::isActive();
}

AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer) {
    return std::exchange(Observer(), std::move(observer));
}

void SetAccessibleMaker(QWidget* widget, AccessibleMaker maker) {
    Makers().insert(widget, std::move(maker));
    // Without this removal a later widget at the same address would get the old maker. The pointer
    // serves only as a key here, since the widget is already being destroyed.
    QObject::connect(widget, &QObject::destroyed, [widget] { Makers().remove(widget); });
}

void InstallAccessibleFactory() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MakeAccessible);
}

} // namespace kurvano
