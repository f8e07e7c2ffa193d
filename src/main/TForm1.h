#pragma once
// The main window: the plot, the method selector, the Points and Precision
// fields and the buttons. The plot session decides what every event on them
// does (PlotSession.h); the window hands it the events in the session's
// terms and shows what it is told: the picture, the controls' values, the
// cursor and the focus mark. Every change of the picture is a full redraw:
// Redraw.

#include "main/ActionHost.h"
#include "main/ProgramEngine.h"
#include "main/WorkingViewLink.h"
#include "picture/PositionReadout.h"
#include "session/PlotSession.h"
#include "widgets/Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>

namespace kurvano {

class ClipboardActions;
class ExportActions;
class FieldEditKeys;
class LiveStatus;
class PlotAnnouncer;
class PlotKeyboard;
class PlotWidget;
class ShareActions;
class RadioGroup;
class SpinEdit;
class VertexFileActions;

// A request of the desktop's session to end (a logout), as the window answers
// it: it may ask the user only when the session allows it, and it may cancel
// the end.
class EndOfSessionRequest {
public:
    // Whether the user may be asked now (the session may say no).
    virtual bool AllowsInteraction() = 0;
    // The session is not to end.
    virtual void Cancel() = 0;

protected:
    ~EndOfSessionRequest() = default;
};

class TForm1 : public Form, private SessionListener, private ActionHost {
    Q_OBJECT

    // The window's tests reach the controls through this.
    friend struct TForm1TestAccess;

public:
    // The window works on the given engine state and reseeds the random
    // generator from the given clock; both must outlive it.
    TForm1(EngineState& engine, const TimeOfDayClock& clock, QWidget* parent = nullptr);
    ~TForm1() override;

    // The vertex set of the start-up picture in place of the random one (a
    // vertex file named on the command line); set before the window is
    // shown. The vertices obey the vertex-set rules.
    void SetStartVertices(VertexList vertices) override { startVertices_ = std::move(vertices); }

    // Told after every finished change is shown (a drop, a key's move, an
    // undo, a new set, another method), never after a drag step.
    void SetOnSettledPlot(std::function<void()> told) { onSettledPlot_ = std::move(told); }

    // "Share with the class": what Ctrl+Shift+K and the window's menu item
    // (a right click beside the plot) do (TForm1Share.cpp).
    void SetOnShareWithClass(std::function<void()> share);

    // The window that "Help" and F1 show modally; not owned.
    void SetHelpWindow(Form* helpWindow) { helpWindow_ = helpWindow; }
    // The Working window, which F2 opens and closes and which follows every
    // picture; not owned, null for none.
    void SetWorkingView(WorkingViewLink* working) { working_ = working; }

    EngineState& Engine() const { return engine_; }
    // The plot's session: what every event on the plot and the controls does.
    PlotSession& Session() { return *session_; }
    // The vertex set, its history and the drag in progress.
    VertexSetEditor& Editor() { return session_->Editor(); }
    // The plot, where the pointer edits the vertex set.
    PlotWidget& PlotView() const { return *Image1; }
    // The Precision field and the method selector, which the next redraw
    // reads.
    SpinEdit& PrecisionField() const { return *SpinEdit2; }
    RadioGroup& MethodSelector() const { return *RadioGroup1; }

    // Ctrl+S, Ctrl+Shift+S, Ctrl+O and the drops of vertex files; Ctrl+C and
    // Ctrl+V.
    VertexFileActions& Files() { return *files_; }
    ClipboardActions& Clipboard() { return *clipboard_; }
    ShareActions& Share() { return *share_; }
    // Ctrl+E: the plot as an SVG, PDF, pgfplots or PNG file.
    ExportActions& Exports() { return *exports_; }

    // Sets up the vertex set and draws the start-up picture; runs once, when
    // the window is first shown.
    void FormActivate();
    // "Draw vertex": new random vertices, then a redraw.
    void Button1Click();
    // The field, the markers and the readout.
    void RysujPole();
    // The readout for the vertex under the pointer.
    void WriteVec();
    // Replaces the vertex set with as many random vertices as Points says.
    void Losuj();
    // Samples the selected method (at the Precision step when interactive is
    // 1, else at 1 pixel) and draws the curve over the field.
    void Interpolate(std::uint8_t interactive);
    // Every change of the picture: the field, then the curve (RysujPole,
    // then Interpolate).
    void Redraw(std::uint8_t interactive);
    void SpinEdit1Exit();
    void SpinEdit2Exit();
    // "Exit" (and Ctrl+Q): closes the window, which ends the program.
    void Button2Click();
    // The cursor for the pointer at (x, y): the arrow outside the plot, the
    // pointing hand while HoverIndex names a vertex, the arrow in a taken
    // column, else the plot's own cross hair (crDefault).
    void SetMCur(std::int32_t x, std::int32_t y);
    // Mouse editing on the plot (TForm1Mouse.cpp). shift is the buttons held
    // at the event, the pressed one included; only its left and right
    // buttons count, and the button that changed is not looked at.
    void Image1MouseDown(Qt::MouseButton button, Qt::MouseButtons shift, std::int32_t x,
                         std::int32_t y);
    void Image1MouseUp(Qt::MouseButton button, Qt::MouseButtons shift, std::int32_t x,
                       std::int32_t y);
    void Image1MouseMove(Qt::MouseButtons shift, std::int32_t x, std::int32_t y);

    // The method selector: redraws with the selected method; Newton turns
    // into Nevill.
    void RadioGroup1Click();
    // "Help": shows the help window modally.
    void Button3Click();
    // Key preview: F1 with any modifiers shows the help window modally; F2
    // opens or closes the Working window.
    void FormKeyDown(Word& key, Qt::KeyboardModifiers shift);
    // "Show Pos." toggled: the next hover move rewrites the readout.
    void CheckBox1Click();

    // The Points and Precision values as the program reads them: the
    // field's value limited to its range.
    int PointsValue() const;
    int PrecisionValue() const;

    // The readout on Label3, as the renderer writes it.
    PositionReadout& Readout() { return *Label3; }

    // Undo and redo of the vertex set (TForm1Edits.cpp): Ctrl+Z, Ctrl+Y and
    // the platform's redo keys. Nothing is undone or redone during a drag.
    void EditUndo();
    void EditRedo();

    // Closes the window without the question about unsaved changes: a
    // request to end from outside (a signal) is not refused.
    void CloseWithoutAsking();

    // The desktop's session is about to end: unsaved work is asked about as
    // at Exit (Save, Discard, Cancel), and Cancel, or a save that fails or is
    // cancelled, cancels the end. True when the session let nobody be asked
    // and unsaved work remains, which then is to be kept for the next start.
    bool AnswerEndOfSession(EndOfSessionRequest& request);

protected:
    // Every way of closing the window comes here (Esc, "Exit", Ctrl+Q, the
    // close box): unsaved work asks first.
    void reject() override;
    // Beside the plot: the window's menu, "Share with the class".
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The controls.
    PlotWidget* Image1 = nullptr;
    QPushButton* Button1 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    SpinEdit* SpinEdit2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    PositionReadout* Label3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    // What the session asks the window to show (TForm1Edits.cpp).
    void DrawingBegins() override;
    void PictureChanged() override;
    void PlotShown(Interactive interactive) override;
    void PointsChanged(int points) override;
    void MethodChanged(InterpolationMethod method) override;
    void CursorChanged(PlotCursor cursor) override;
    void SelectionChanged(std::uint8_t selected, bool markShown, Vertex at) override;
    std::optional<Vertex> PointerNow() const override;
    void Announce(const Announcement& announcement) override;

    Form& HostWidget() override { return *this; }
    const QImage& ShownPicture() const override;

    void BuildControls();
    void SetTabOrder();
    void AttachPlotAccess();
    void ConnectHandlers();

    EngineState& engine_;
    const TimeOfDayClock& clock_;
    Form* helpWindow_ = nullptr;
    WorkingViewLink* working_ = nullptr;
    VertexList startVertices_;
    std::unique_ptr<PlotSession> session_;
    std::unique_ptr<VertexFileActions> files_;
    std::unique_ptr<ClipboardActions> clipboard_;
    std::unique_ptr<ShareActions> share_;
    std::unique_ptr<ExportActions> exports_;
    std::unique_ptr<FieldEditKeys> fieldEditKeys_;
    std::unique_ptr<PlotKeyboard> plotKeyboard_;
    std::unique_ptr<PlotAnnouncer> plotAnnouncer_;
    std::function<void()> onSettledPlot_;
    std::function<void()> onShareWithClass_;
    // What a screen reader is told of the whole set's changes and refusals.
    LiveStatus* status_ = nullptr;
};

} // namespace kurvano
