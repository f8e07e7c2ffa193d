#pragma once
// Editing the vertex set from the keyboard while the plot has the focus.
// One vertex is selected (in x order, the order of the sorted table); the
// readout shows it and a focus mark is drawn around it, over the plot in a
// widget of its own, so that the plot's picture stays as a redraw made it.
//
// Ctrl+Left, Ctrl+Right   select the vertex before / after in x order
// Left, Right, Up, Down   move the selected vertex by 1 pixel
// with Shift              by 10 pixels (held in the field and 9 pixels from
//                         its neighbours in x, as a drag is)
// Delete                  remove it (the last vertex stays)
// Insert                  add a vertex in the free column nearest the
//                         plot's middle, at half height, and select it
//
// Each change is one step of the editor's history and is drawn at full
// precision, as a drop is.

#include "editor/EditorListener.h"

#include <QObject>
#include <cstdint>
#include <functional>

class QKeyEvent;

namespace kurvano {

class PlotWidget;
class VertexSetEditor;
class FocusMark;

class PlotKeyboard final : public QObject, private EditorListener {
public:
    // showSelection(k) is called whenever the selection (1-based) may have
    // changed while the plot has the focus, so that the readout follows it,
    // and with 0 when the plot loses the focus.
    PlotKeyboard(PlotWidget& plot, VertexSetEditor& editor,
                 std::function<void(std::uint8_t)> showSelection);
    ~PlotKeyboard() override;

    // The selected vertex, 1-based in table order; 0 when none is.
    std::uint8_t Selected() const { return selected_; }

    // What a key does on the focused plot; false when it is no key of the
    // plot's.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void VertexSetChanged(SetChange change, ChangeKind kind) override;
    void Select(std::uint8_t k);
    void KeepSelectionInSet();
    void ShowMark();
    bool MoveSelected(std::int32_t dx, std::int32_t dy);
    bool InsertNearMiddle();

    PlotWidget& plot_;
    VertexSetEditor& editor_;
    std::function<void(std::uint8_t)> showSelection_;
    FocusMark* mark_;
    std::uint8_t selected_ = 1;
    std::int32_t insertedX_ = -1; // the x an Insert added, to select it
};

} // namespace kurvano
