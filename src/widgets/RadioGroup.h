#pragma once
// A titled group of radio buttons in one column, one of which is selected.
//
// - clicked() tells that the selection has changed, whether the user chose
//   an item or the program set ItemIndex; a change made while clicked() is
//   being handled notifies again, nested inside that handler.
// - Only the selected item is a tab stop, so Tab enters the group on it.
// - The arrow keys move the focus to the neighbouring item, wrapping round
//   at the ends, and select it.

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace kurvano {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);

    // The selected item, 0-based, or -1 when none is.
    int ItemIndex() const;

    // Selects an item (limited to -1 ... count - 1); a change notifies
    // through clicked().
    void SetItemIndex(int index);

    int Count() const { return static_cast<int>(items_.size()); }
    QRadioButton* Item(int index) const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ItemToggled(int index, bool checked);
    void ArrangeItems();

    std::vector<QRadioButton*> items_;
};

} // namespace kurvano
