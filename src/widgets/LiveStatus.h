#pragma once
// A window's spoken messages: what a screen reader is to say without the
// focus moving, such as the new vertex set after "Draw vertex" or the
// results of the speed test. The toolkit of this program has no event for
// an announcement of its own, so the messages go out as a status line that
// assistive technology meets as an object of the role "status bar" with a
// text: each message replaces the text, and the change is sent as text
// removed and text inserted, with the words in the event itself, and as a
// change of the object's name. A screen reader can speak the words from the
// event alone, without asking the program anything back (which matters
// when a long task is about to keep the program busy).
//
// The widget has no size and draws nothing: the messages are for the ear;
// what the eye needs is on the controls.

#include <QString>
#include <QWidget>

namespace kurvano {

class LiveStatus final : public QWidget {
    Q_OBJECT

public:
    explicit LiveStatus(QWidget* window);

    // Says text: it becomes the status text, and assistive technology is
    // told. The same text said twice is told twice.
    void Say(const QString& text);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

} // namespace kurvano
