/*
 * Holds the last message of a window and shows it to assistive technology as the name, the value
 * and the readable text of one object. Say stores the message first and then sends the change
 * events. The accessible object keeps no copy: each query reads the widget's text at that moment,
 * so an answer given after an event matches the words the event carried.
 */
#include "widgets/LiveStatus.h"

#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <utility>

namespace kurvano {

namespace {

// The status line as a read-only text: its text is the last message.
class LiveStatusAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LiveStatusAccessible(LiveStatus* status)
        : QAccessibleWidget(status, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return Status()->Text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
    // The cast matters: with two base classes the text interface has its own address inside the
    // object, and a bare this turned into void* would point to the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text interface: the message, with no selection and no caret.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive and mid wants a length: offsets 2 and 5 give the three
    // characters 2, 3 and 4.
    QString text(int startOffset, int endOffset) const override {
        return Status()->Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Status()->Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole message counts as one run without attributes, whichever offset is asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const LiveStatus* Status() const { return static_cast<const LiveStatus*>(widget()); }
};

} // namespace

LiveStatus::LiveStatus(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    SetAccessibleMaker(this, [](QWidget* widget) {
        return new LiveStatusAccessible(static_cast<LiveStatus*>(widget));
    });
}

void LiveStatus::Say(const QString& text) {
    // Stored before the check below, so that Text is current even when no event goes out.
    const QString before = std::exchange(text_, text);
    if (!AccessibleEventsWanted())
        return;
    // The whole text is replaced from offset 0, even where old and new share words.
    QAccessibleTextUpdateEvent replaced(this, 0, before, text_);
    Announce(replaced);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    Announce(renamed);
}

} // namespace kurvano
