#pragma once
// The main window: the plot, the method selector, the Points and Precision
// fields and the buttons, tied to the curve engine and the plot renderer.
// Every change of the picture is RysujPole followed by Interpolate.

#include "curve/RandomVertices.h"
#include "main/EngineState.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <memory>

namespace kurvano {

class LabelReadout;
class PlotWidget;
class RadioGroup;
class SpinEdit;

class TForm1 : public Form {
    Q_OBJECT

public:
    // The window works on the given engine state and reseeds the random
    // generator from the given clock; both must outlive it.
    TForm1(EngineState& engine, const TimeOfDayClock& clock, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window that "Help" and F1 show modally; not owned.
    void SetHelpWindow(Form* helpWindow) { helpWindow_ = helpWindow; }

    EngineState& Engine() const { return engine_; }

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
    QLabel* Label3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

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
    void SpinEdit1Exit();
    void SpinEdit2Exit();
    // "Exit": closes the window, which ends the program.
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
    // Key preview: F1 with any modifiers shows the help window modally.
    void FormKeyDown(Word& key, Qt::KeyboardModifiers shift);
    // "Show Pos." toggled: the next hover move rewrites the readout.
    void CheckBox1Click();

    // The Points and Precision values as the program reads them: the
    // field's value limited to its range.
    int PointsValue() const;
    int PrecisionValue() const;

    // The readout on Label3, as the renderer writes it.
    LabelReadout& Readout() { return *readout_; }

private:
    void BuildControls();
    void SetTabOrder();
    void ConnectHandlers();
    InterpolationMethod SelectedMethod() const;

    EngineState& engine_;
    const TimeOfDayClock& clock_;
    Form* helpWindow_ = nullptr;
    std::unique_ptr<LabelReadout> readout_;
};

} // namespace kurvano
