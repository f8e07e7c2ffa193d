/*
 * Gives a tab bar a page-tab-list interface whose children are made on first request, by tab
 * position, and kept in a fixed array. A child stores just its index and a reference to the row,
 * and reads caption, state and rectangle from the live QTabBar at each call, so it needs no update
 * when tabs change. The row owns its children and deletes them in its destructor, which keeps
 * their reference to it good. Callers go down through child() and back up through parent().
 */
#include "widgets/TabRowAccessible.h"

#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTabBar>
#include <algorithm>
#include <array>

namespace kurvano {

namespace {

// A caption without its accelerator mark ("&Help" is "Help", "&&" an
// ampersand).
QString PlainCaption(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The mark is stepped over and the character after it is taken as it stands, so "A&&B"
        // gives "A&B". An ampersand at the very end marks nothing and stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

class TabRowAccessible;

class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(const TabRowAccessible& row, int index) : row_(row), index_(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The class has two interface bases, so the cast must pick the action part: a void pointer
        // made straight from this would hold the address of the object's start instead.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Pressing a tab shows its page.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QTabBar* Tabs() const;

    const TabRowAccessible& row_;
    // A position, not a particular tab: when tab 0 of three is removed, the interface for index 0
    // describes the former tab 1 and the one for index 2 turns invalid.
    int index_;
};

class TabRowAccessible final : public QAccessibleWidget {
public:
    explicit TabRowAccessible(QTabBar* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    // A tab interface has no QObject behind it, so no object's destruction takes it out of Qt's
    // registry; the row does that here by id. Slots not asked for are still null.
    ~TabRowAccessible() override {
        for (QAccessibleInterface* tab : tabs_)
            if (tab != nullptr)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(tab));
    }

    QTabBar* Tabs() const { return static_cast<QTabBar*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("kurvano::AccessibleNames", "Pages");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override {
        // Limited to the array's eight slots, because child() and indexOfChild() index tabs_ by
        // this count.
        return std::min(Tabs()->count(), static_cast<int>(tabs_.size()));
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A reference to the slot, so that the new interface below is stored and later calls
        // return the same pointer.
        QAccessibleInterface*& tab = tabs_[static_cast<std::size_t>(index)];
        if (tab == nullptr) {
            tab = new TabAccessible(*this, index);
            QAccessible::registerAccessibleInterface(tab);
        }
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares with the interfaces made so far and makes none.
        for (int i = 0; i < childCount(); ++i)
            if (tabs_[static_cast<std::size_t>(i)] == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Tabs()->mapFromGlobal(QPoint(x, y));
        // tabAt() gives -1 beside the tabs, which child() turns into null.
        return child(Tabs()->tabAt(at));
    }
    QAccessibleInterface* focusChild() const override {
        return Tabs()->hasFocus() ? child(Tabs()->currentIndex()) : nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Tabs()->currentIndex() >= 0)
            state.focused = false; // the current tab holds it
        return state;
    }

private:
    // A help window's few tabs.
    mutable std::array<QAccessibleInterface*, 8> tabs_{};
};

bool TabAccessible::isValid() const {
    return row_.isValid() && index_ < Tabs()->count();
}

QWindow* TabAccessible::window() const {
    return row_.window();
}

QAccessibleInterface* TabAccessible::parent() const {
    return const_cast<TabRowAccessible*>(&row_);
}

QTabBar* TabAccessible::Tabs() const {
    return row_.Tabs();
}

QString TabAccessible::text(QAccessible::Text t) const {
    if (!isValid() || t != QAccessible::Name)
        return {};
    return PlainCaption(Tabs()->tabText(index_));
}

QAccessible::State TabAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    const bool current = Tabs()->currentIndex() == index_;
    state.selectable = true;
    state.focusable = true;
    state.selected = current;
    // Together with focusChild() and the row's state(), this leaves one object focused at a time.
    state.focused = current && Tabs()->hasFocus();
    state.disabled = !Tabs()->isTabEnabled(index_);
    state.invisible = !Tabs()->isVisible();
    return state;
}

QRect TabAccessible::rect() const {
    if (!isValid())
        return {};
    const QRect box = Tabs()->tabRect(index_);
    return {Tabs()->mapToGlobal(box.topLeft()), box.size()};
}

void TabAccessible::doAction(const QString& name) {
    if (isValid() && name == pressAction())
        Tabs()->setCurrentIndex(index_);
}

} // namespace

void DescribeTabRow(QTabBar& tabs) {
    SetAccessibleMaker(
        &tabs, [](QWidget* widget) { return new TabRowAccessible(static_cast<QTabBar*>(widget)); });
}

} // namespace kurvano
