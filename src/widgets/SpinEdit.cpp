/*
 * Keeps an integer as the text of a line edit and reads it back by parsing whenever it is needed,
 * so the text is the only state besides the fixed range. Typed keys are filtered before QLineEdit
 * sees them, while arrow keys and buttons go through StepBy and SetValue, which limit the result.
 * Typed text may lie outside the range until the focus leaves the field, when focusOutEvent
 * corrects it.
 */
#include "widgets/SpinEdit.h"

#include "widgets/Accessibility.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <algorithm>
#include <limits>

namespace kurvano {

namespace {

constexpr int ArrowButtonWidth = 15;

// The button takes no focus itself, since pressing it would otherwise make the field lose the
// focus and emit exited(). Auto-repeat makes a held button emit clicked() repeatedly, and each one
// becomes a step.
QToolButton* MakeArrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setAccessibleName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(SpinEdit::RepeatDelayMs);
    button->setAutoRepeatInterval(SpinEdit::RepeatIntervalMs);
    return button;
}

} // namespace

// Reads an optional sign, then digits up to the end of the text. An empty text, a lone sign, a
// space or a separator gives the fallback.
int ParseSignedDecimal(const QString& text, int fallback) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return fallback;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return fallback;
        magnitude = magnitude * 10 + (c - u'0');
        // One more than the largest int is let through because "-2147483648" is valid; without the
        // minus that magnitude is refused after the loop. Checking after each digit also keeps the
        // long long from overflowing on long texts.
        if (magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return fallback;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(value);
}

SpinEdit::SpinEdit(int minValue, int maxValue, QWidget* parent)
    : QLineEdit(parent), minValue_(minValue), maxValue_(maxValue),
      upButton_(MakeArrowButton(Qt::UpArrow, "Increase", this)),
      downButton_(MakeArrowButton(Qt::DownArrow, "Decrease", this)) {
    setMaxLength(DefaultMaxLength);
    setTextMargins(0, 0, ArrowButtonWidth, 0);
    // The mouse reason matters: focusInEvent selects the whole text only for keyboard reasons.
    connect(upButton_, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(downButton_, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(upButton_, &QToolButton::clicked, this, [this] { StepBy(Increment()); });
    connect(downButton_, &QToolButton::clicked, this, [this] { StepBy(-Increment()); });
    // A screen reader hears the field's value as it changes, by typing or
    // stepping alike.
    connect(this, &QLineEdit::textChanged, this, [this] {
        QAccessibleValueChangeEvent changed(this, Value());
        Announce(changed);
    });
}

int SpinEdit::Value() const {
    return ParseSignedDecimal(text(), minValue_);
}

void SpinEdit::SetValue(int value) {
    setText(QString::number(std::clamp(value, minValue_, maxValue_)));
}

void SpinEdit::StepBy(int delta) {
    // Summed in long long so that a value near the int limits cannot overflow. With a range of 1
    // to 20, a typed 99 stepped down gives 98 and is written as 20; an empty text reads as 1 and
    // steps up to 2.
    const long long target = static_cast<long long>(Value()) + delta;
    SetValue(static_cast<int>(std::clamp<long long>(target, minValue_, maxValue_)));
}

// Judges single characters, not the number they form: "5-" can be typed, and Value() then reads it
// as minValue_.
bool SpinEdit::AcceptsTypedText(const QString& text) const {
    const QString decimalPoint = QLocale().decimalPoint();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool control = u < 0x20 || u == 0x7f;
        if (control && u != u'\r' && u != u'\n')
            continue;
        if ((u >= u'0' && u <= u'9') || u == u'+' || u == u'-')
            continue;
        if (decimalPoint.contains(c))
            continue;
        return false;
    }
    return true;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            StepBy(event->key() == Qt::Key_Up ? Increment() : -Increment());
            event->accept();
            return;
        }
    }
    // Alt with a key types nothing: it is an accelerator, and one that no
    // control of the window underlines goes nowhere.
    if ((mods & Qt::AltModifier) && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    // Keys held with Ctrl are editing commands (paste, cut, select all) and
    // pass unfiltered; every other key that types text is checked here.
    if (!(mods & Qt::ControlModifier) && !event->text().isEmpty() &&
        !AcceptsTypedText(event->text())) {
        QApplication::beep();
        emit characterRefused();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        selectAll();
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a popup menu does not leave the field.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    // Qt has already switched to the new focus widget here. Null counts as leaving the field; a
    // widget of another window does not.
    QWidget* next = QApplication::focusWidget();
    if (next != nullptr && next->window() != window())
        return;
    emit exited();
    // Read after the exited() receivers have run, so text they set is what gets checked.
    // Unreadable text reads as minValue_, which is in range, and therefore stays as typed.
    const int value = Value();
    if (value < minValue_ || value > maxValue_)
        SetValue(value);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int frame = 1;
    // An odd pixel goes to the lower button: height 21 leaves 19 inside the frame, 9 for up and 10
    // for down.
    const int buttonHeight = (height() - 2 * frame) / 2;
    const int left = width() - frame - ArrowButtonWidth;
    upButton_->setGeometry(left, frame, ArrowButtonWidth, buttonHeight);
    downButton_->setGeometry(left, frame + buttonHeight, ArrowButtonWidth,
                             height() - 2 * frame - buttonHeight);
}

} // namespace kurvano
