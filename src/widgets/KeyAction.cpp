/*
 * Creates an action owned by the window, ties the keys and the command to it, and adds it to the
 * window, without which its shortcuts would not fire.
 */
#include "widgets/KeyAction.h"

#include <QWidget>

namespace kurvano {

QAction* AddKeyAction(QWidget& window, const QList<QKeySequence>& keys,
                      std::function<void()> command) {
    auto* action = new QAction(&window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, std::move(command));
    window.addAction(action);
    return action;
}

} // namespace kurvano
