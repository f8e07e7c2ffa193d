#include "help/LinkLabel.h"

#include "help/LinkColour.h"
#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kurvano {

namespace {

// A link, named by its text; pressing it opens it as a click does.
class LinkLabelAccessible final : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return Link()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            if (Link()->OnClick)
                Link()->OnClick();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    LinkLabel* Link() const { return static_cast<LinkLabel*>(widget()); }
};

} // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setForegroundRole(QPalette::Link);
    // The page's palette changes reach the label only where they change what
    // it inherits, and the link colour it sets itself is not inherited.
    if (parent != nullptr)
        parent->installEventFilter(this);
    FollowPalette();
    // A label being destroyed is asked for once more, as its focus is cleared
    // in the base class's destructor, when it is no longer a LinkLabel: it
    // then has no interface of its own.
    SetAccessibleMaker(this, [](QWidget* w) -> QAccessibleInterface* {
        auto* link = dynamic_cast<LinkLabel*>(w);
        return link != nullptr ? new LinkLabelAccessible(link) : nullptr;
    });
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The default takes it as another press, which would open the link again
    // at the release that follows.
    pressed_ = false;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click && OnClick)
        OnClick();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (opens &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        if (OnClick)
            OnClick();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::PaletteChange)
        FollowPalette();
    return QLabel::eventFilter(watched, event);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

// The link colour comes from the palette the label has from its page (or
// the application), readable against the page; a palette whose link colour
// is too faint gets a readable one in its place.
void LinkLabel::FollowPalette() {
    if (followingPalette_)
        return;
    const QPalette given =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette();
    const QColor readable = ReadableLinkColour(given);
    if (readable == palette().color(QPalette::Link))
        return;
    followingPalette_ = true;
    QPalette adjusted = palette();
    adjusted.setColor(QPalette::Link, readable);
    setPalette(adjusted);
    followingPalette_ = false;
}

} // namespace kurvano
