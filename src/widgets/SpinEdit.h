#pragma once
// A numeric spin field: a one-line text field holding an integer as text,
// with up and down arrow buttons at its right end.
//
// - Typing accepts digits, the signs, the locale's decimal separator and
//   control characters other than Enter; anything else is refused with a
//   beep; a key held with Alt types nothing. Paste and cut are not filtered. The text holds
//   MaxLength (2) characters at most.
// - Up and Down, and the arrow buttons (held: again after 400 ms, then every
//   100 ms), write the value plus or minus 1.
// - Entering the field by the keyboard selects its whole text.
// - Leaving it for another control of the window emits exited() and then
//   writes the value limited to the range if the value read lies outside it.

#include <QLineEdit>

class QToolButton;

namespace kurvano {

class SpinEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int DefaultMaxLength = 2;
    static constexpr int RepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

    SpinEdit(int minValue, int maxValue, QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    int Increment() const { return 1; }

    // The text as a decimal integer with an optional sign, not limited to the
    // range; a text that is no integer reads as MinValue.
    int Value() const;

    // Shows the value limited to MinValue ... MaxValue as decimal text.
    void SetValue(int value);

    // Writes the value read plus delta.
    void StepBy(int delta);

    QToolButton* UpButton() const { return upButton_; }
    QToolButton* DownButton() const { return downButton_; }

signals:
    // The focus has moved from this field to another control of its window;
    // the field's range check follows once the receivers have returned.
    void exited();

    // A typed character was refused (the beep sounded).
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool AcceptsTypedText(const QString& text) const;

    int minValue_;
    int maxValue_;
    QToolButton* upButton_;
    QToolButton* downButton_;
};

// The decimal integer with an optional sign that the whole text spells, or
// fallback when it spells none (or one outside the int range).
int ParseSignedDecimal(const QString& text, int fallback);

} // namespace kurvano
