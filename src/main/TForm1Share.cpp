// "Share with the class" on the main window: Ctrl+Shift+K, and the one item
// of the menu that a right click beside the plot opens (on the plot a right
// press removes a vertex, so the plot opens no menu).

#include "main/TForm1.h"
#include "picture/PlotWidget.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace kurvano {

namespace {

QString ShareText() {
    return QCoreApplication::translate("kurvano::ClassroomMenu", "&Share with the class…");
}

const QKeySequence ShareKey(Qt::CTRL | Qt::SHIFT | Qt::Key_K);

} // namespace

void TForm1::SetOnShareWithClass(std::function<void()> share) {
    onShareWithClass_ = std::move(share);
    AddKeyCommand({ShareKey}, [this] {
        if (onShareWithClass_)
            onShareWithClass_();
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (!onShareWithClass_ || (event->reason() == QContextMenuEvent::Mouse &&
                               Image1->geometry().contains(event->pos()))) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    QAction* share = menu.addAction(ShareText());
    share->setShortcut(ShareKey);
    if (menu.exec(event->globalPos()) == share)
        onShareWithClass_();
}

} // namespace kurvano
