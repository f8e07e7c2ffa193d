#pragma once
// Shared set-up of the main window tests: a window on its own engine state
// with a fixed clock and the help window, shown and active, plus the
// keyboard helper and reference pictures drawn straight from the engine and
// the renderer.

#include "TForm1TestAccess.h"
#include "help/TForm2.h"
#include "main/ProgramEngine.h"
#include "main/TForm1.h"
#include "picture/PlotPicture.h"
#include "picture/PlotWidget.h"
#include "render/PlotRenderer.h"

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kurvano::testing {

// 13:45:30.250 UTC, whenever asked.
class FixedClock final : public TimeOfDayClock {
public:
    TimeOfDay NowUtc() const override { return {13, 45, 30, 250}; }
};

inline constexpr std::uint32_t FixedClockSeed = 49'530'250;

// Sends a key where the window system would: to the focused control, once
// the window is active again (a modal window hands the focus back through
// the event queue).
inline void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : window, key, mods);
}

// The plot of a redraw of these vertices (in this table order) at the step,
// with an empty readout: what the window shows once the readout is empty.
inline QImage RenderedPlot(const std::vector<Vertex>& vertices, InterpolationMethod method,
                           std::uint8_t step) {
    PlotState state;
    SetVertices(state, vertices);
    NevilleTable neville;
    NewtonTable newton;
    CurvePolyline polyline;
    PlotPicture picture;
    NoReadout readout;
    RedrawPlot(picture, readout, true, state, neville, newton, polyline, method, step);
    return picture.Image();
}

inline std::vector<Vertex> LiveVertices(const PlotState& plot) {
    return {plot.VertexTable.begin(), plot.VertexTable.begin() + plot.VertexCount};
}

// The start-up picture drawn straight from the engine and the renderer:
// five vertices from the seed 1234, the Lagrange curve at a 1-pixel step.
inline QImage StartupPicture() {
    PlotState state;
    GeneratorSeed seed{StartupSeed};
    Losuj(state, seed, StartupVertexCount);
    return RenderedPlot(LiveVertices(state), MethodLagrange, 1);
}

inline int CountPixels(const QImage& image, Colour colour) {
    const QRgb wanted = ToQRgb(colour);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
    return count;
}

// Watches for the help window to be shown modally; each time it is, records
// the showing, runs the check inside the modal loop and closes the window.
class HelpWatcher {
public:
    explicit HelpWatcher(Form& help, std::function<void()> whileShown = {})
        : help_(help), whileShown_(std::move(whileShown)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!help_.IsShownModally() || !help_.isVisible())
                return;
            ++showings_;
            if (whileShown_)
                whileShown_();
            help_.SetModalResult(mrOk);
        });
        timer_.start(5);
    }
    int Showings() const { return showings_; }

private:
    Form& help_;
    std::function<void()> whileShown_;
    QTimer timer_;
    int showings_ = 0;
};

// Closes every message box as soon as it is shown modally and records its
// text.
class MessageWatcher {
public:
    MessageWatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts_ << box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer_.start(5);
    }
    const QStringList& Texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

// A freshly started main window.
struct StartedWindow {
    StartedWindow() {
        form.SetHelpWindow(&help);
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
    }
    const QImage& Picture() { return ControlsOf(form).Image1->Picture().Image(); }

    EngineState engine;
    FixedClock clock;
    TForm1 form{engine, clock};
    TForm2 help{engine.Plot, engine.Newton};
    bool active = false;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = std::make_unique<StartedWindow>();
        ASSERT_TRUE(run->active);
    }
    TForm1& Form1() { return run->form; }
    TForm1TestAccess::Controls Ui() { return ControlsOf(run->form); }
    EngineState& Engine() { return run->engine; }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        testing::Press(&run->form, key, mods);
    }
    QWidget* Focus() {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&run->form));
        return QApplication::focusWidget();
    }

    std::unique_ptr<StartedWindow> run;
};

} // namespace kurvano::testing
