/*
 * Supplies accessible interfaces through one factory, MakeAccessible, which Qt calls when it needs
 * the interface of an object. The factory looks in the table of registered makers first, then
 * recognises the program's spin field, dialog button rows and message box icons; for the rest it
 * returns null and Qt carries on with its own. The maker table and the event observer are static
 * objects shared by the whole program, without locking. Events take a separate path, through
 * Announce.
 */
#include "widgets/Accessibility.h"

#include "widgets/SpinEdit.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <utility>

namespace kurvano {

SpinEditAccessible::SpinEditAccessible(SpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

SpinEdit* SpinEditAccessible::Field() const {
    // The cast holds because the constructor accepts nothing but a SpinEdit.
    return static_cast<SpinEdit*>(widget());
}

QString SpinEditAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(t);
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast comes before the conversion to void*: with two base classes the value interface
    // lies at another address than the start of the object, and the caller reads the pointer as
    // that interface.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SpinEditAccessible::currentValue() const {
    return Field()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    // A value that does not convert to an integer leaves the field as it was; the string "12"
    // converts and sets 12.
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

// A row of dialog buttons: a group of its buttons, never focused itself
// (the toolkit's own reports the focus of the button in it as well).
class ButtonRowAccessible final : public QAccessibleWidget {
public:
    explicit ButtonRowAccessible(QWidget* row) : QAccessibleWidget(row, QAccessible::Grouping) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }
};

// The icon of a message box, named by what kind of message it marks.
class MessageIconAccessible final : public QAccessibleWidget {
public:
    MessageIconAccessible(QWidget* icon, QMessageBox::Icon kind)
        : QAccessibleWidget(icon, QAccessible::Graphic), kind_(kind) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        switch (kind_) {
        case QMessageBox::Question:
            return QCoreApplication::translate("kurvano::AccessibleNames", "Question");
        case QMessageBox::Warning:
            return QCoreApplication::translate("kurvano::AccessibleNames", "Warning");
        case QMessageBox::Critical:
            return QCoreApplication::translate("kurvano::AccessibleNames", "Error");
        // Both leave the switch for the shared "Information" below, so a box without an icon kind
        // has a name too.
        case QMessageBox::Information:
        case QMessageBox::NoIcon:
            break;
        }
        return QCoreApplication::translate("kurvano::AccessibleNames", "Information");
    }

private:
    QMessageBox::Icon kind_;
};

// The toolkit's message box shows its icon in a label of this name.
bool IsMessageIcon(const QObject* object) {
    // All three tests must hold. A label that fails one falls through to the toolkit's own
    // interface.
    return qobject_cast<const QLabel*>(object) != nullptr &&
           qobject_cast<const QMessageBox*>(object->parent()) != nullptr &&
           object->objectName() == QLatin1String("qt_msgboxex_icon_label");
}

// Keyed by the widget's address, so an entry has to go when its widget does, or a later object at
// the same address would get the wrong maker.
QHash<QObject*, AccessibleMaker>& Makers() {
    static QHash<QObject*, AccessibleMaker> makers;
    return makers;
}

QAccessibleInterface* MakeAccessible(const QString& /*className*/, QObject* object) {
    // The widget test comes first because the cast below does not check the type.
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Looked up before the built-in cases, so a registered maker also wins for a spin field or a
    // button row.
    if (const auto found = Makers().constFind(object); found != Makers().constEnd())
        return (*found)(widget);
    // Exactly the spin field: a class derived from it describes itself.
    if (object->metaObject() == &SpinEdit::staticMetaObject)
        return new SpinEditAccessible(static_cast<SpinEdit*>(widget));
    if (qobject_cast<QDialogButtonBox*>(object) != nullptr)
        return new ButtonRowAccessible(widget);
    if (IsMessageIcon(object))
        return new MessageIconAccessible(widget,
                                         static_cast<QMessageBox*>(object->parent())->icon());
    return nullptr;
}

AccessibleEventObserver& Observer() {
    static AccessibleEventObserver observer;
    return observer;
}

} // namespace

void Announce(QAccessibleEvent& event) {
    // The observer sees the event first, and Qt gets it in either case.
    if (Observer())
        Observer()(event);
    QAccessible::updateAccessibility(&event);
}

bool AccessibleEventsWanted() {
    return static_cast<bool>(Observer()) || QAccessible::isActive();
}

AccessibleEventObserver SetAccessibleEventObserver(AccessibleEventObserver observer) {
    // Hands back the observer it replaces, so a caller can put that one back afterwards.
    return std::exchange(Observer(), std::move(observer));
}

void SetAccessibleMaker(QWidget* widget, AccessibleMaker maker) {
    Makers().insert(widget, std::move(maker));
    // By the time this signal arrives the widget is being destroyed; the pointer serves as a key
    // and is not dereferenced. Setting a maker again for the same widget replaces the earlier one.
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
