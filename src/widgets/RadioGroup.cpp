/*
 * Builds auto-exclusive radio buttons inside a group box and keeps selection, focus policy and
 * layout in step. Clicks, arrow keys and SetItemIndex end in a button's toggled signal, which
 * ItemToggled turns into clicked(); clearing the selection emits clicked() directly. The buttons'
 * checked states are the only record of the selection.
 */
#include "widgets/RadioGroup.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

namespace kurvano {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    QWidget* previous = nullptr;
    for (const QString& text : items) {
        auto* item = new QRadioButton(text, this);
        // Taken before the push below, so it equals the item's place in items_; nothing removes
        // items, so the captured number stays valid.
        const int index = static_cast<int>(items_.size());
        item->setFocusPolicy(Qt::ClickFocus);
        item->installEventFilter(this);
        connect(item, &QRadioButton::toggled, this,
                [this, index](bool checked) { ItemToggled(index, checked); });
        if (previous != nullptr)
            setTabOrder(previous, item);
        previous = item;
        items_.push_back(item);
    }
    ArrangeItems();
}

QRadioButton* RadioGroup::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

int RadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (Item(i)->isChecked())
            return i;
    return -1;
}

void RadioGroup::SetItemIndex(int index) {
    // In a group of three, 7 becomes 2 and -5 becomes -1; in an empty group both limits are -1.
    index = std::clamp(index, -1, Count() - 1);
    if (index >= 0) {
        Item(index)->setChecked(true);
        return;
    }
    const int current = ItemIndex();
    if (current < 0)
        return;
    // An exclusive item cannot be unchecked on its own.
    QRadioButton* item = Item(current);
    item->setAutoExclusive(false);
    item->setChecked(false);
    item->setAutoExclusive(true);
    // ItemToggled is silent for an unchecked item, so the change to no selection is told here.
    emit clicked();
}

void RadioGroup::ItemToggled(int index, bool checked) {
    Item(index)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    // A change toggles the old item off and the new one on; notifying only for the latter gives
    // one signal.
    if (checked)
        emit clicked();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        return false;
    }
    const auto found = std::find(items_.begin(), items_.end(), watched);
    if (found == items_.end() || Count() == 0)
        return false;
    const int from = static_cast<int>(found - items_.begin());
    // Adding Count() keeps the remainder from going negative: of three items, up from 0 gives (0 -
    // 1 + 3) % 3 = 2.
    const int to = (from + step + Count()) % Count();
    Item(to)->setFocus(Qt::TabFocusReason);
    Item(to)->setChecked(true);
    return true;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void RadioGroup::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ArrangeItems();
}

// One column inside the frame: its height is shared out evenly, the
// remainder split above and below.
void RadioGroup::ArrangeItems() {
    if (items_.empty())
        return;
    const QRect area = contentsRect();
    const int count = Count();
    const int itemHeight = std::max(area.height() / count, 1);
    // Height 101 with three items gives 33 each and 2 left over, so the column starts 1 lower.
    const int top = area.top() + std::max(area.height() - itemHeight * count, 0) / 2;
    const int left = area.left() + 2;
    const int width = std::max(area.width() - 2, 1);
    for (int i = 0; i < count; ++i)
        Item(i)->setGeometry(left, top + i * itemHeight, width, itemHeight);
}

} // namespace kurvano
