#pragma once
// Keys of a window that run a command of it, such as Ctrl+Z or Ctrl+S: an
// action without a menu entry, live while the window is active. A text field
// with the focus keeps the keys that mean something to its text (undo, copy,
// paste and the like), so they edit the text there instead.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <functional>

class QWidget;

namespace kurvano {

QAction* AddKeyAction(QWidget& window, const QList<QKeySequence>& keys,
                      std::function<void()> command);

// The platform's key sequences for a standard command.
inline QAction* AddKeyAction(QWidget& window, QKeySequence::StandardKey key,
                             std::function<void()> command) {
    return AddKeyAction(window, QKeySequence::keyBindings(key), std::move(command));
}

} // namespace kurvano
