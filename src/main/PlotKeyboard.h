#pragma once
// The plot's keys and focus as the window's toolkit delivers them, handed to
// the plot session, and the focus mark it asks for: a dotted square around
// the selected vertex, over the plot in a widget of its own, so that the
// plot's picture stays as a redraw made it.
//
// Ctrl+Left, Ctrl+Right   select the vertex before / after in x order
// Home, End               select the first / last
// Left, Right, Up, Down   move the selected vertex by 1 pixel
// with Shift              by 10 pixels (held in the field and 9 pixels from
//                         its neighbours in x, as a drag is)
// Delete                  remove it (the last vertex stays)
// Insert                  add a vertex in the free column nearest the
//                         plot's middle, at half height, and select it

#include "curve/PlotState.h"

#include <QObject>
#include <cstdint>
#include <optional>

namespace kurvano {

class PlotSession;
class PlotWidget;
class FocusMark;
enum class PlotKey : std::uint8_t;

// The plot key that a key with these modifiers is, if any.
struct MappedPlotKey {
    PlotKey Key;
    bool Large;
};
std::optional<MappedPlotKey> PlotKeyFor(int key, Qt::KeyboardModifiers modifiers);

class PlotKeyboard final : public QObject {
public:
    PlotKeyboard(PlotWidget& plot, PlotSession& session);
    ~PlotKeyboard() override;

    // The selected vertex, 1-based in table order; 0 when none is.
    std::uint8_t Selected() const;

    // What a key does on the focused plot; false when it is no key of the
    // plot's.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

    // The session's selection: where the mark goes, and whether it shows.
    void ShowMark(bool shown, Vertex at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlotWidget& plot_;
    PlotSession& session_;
    FocusMark* mark_;
};

} // namespace kurvano
