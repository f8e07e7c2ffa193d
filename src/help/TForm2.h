#pragma once
// The help window: credits with two links, the program's name, icon and the
// speed test, a short usage note, and the keys, on four pages. Shown modally from the
// main window and only hidden in between, so everything on it persists.

#include "curve/Interpolation.h"
#include "curve/PlotState.h"
#include "system/DesktopShell.h"
#include "system/TickCount.h"
#include "widgets/Form.h"

#include <QByteArrayView>
#include <QRect>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace kurvano {

class Bevel;
class LiveStatus;
class LiveStatus;
class LinkLabel;

class TForm2 : public Form {
    Q_OBJECT

public:
    static constexpr int ClientWidth = 422;
    static constexpr int ClientHeight = 196;
    // Where each page of PageControl1 lies: 414 x 168 below the tab row.
    static constexpr QRect PageArea{4, 24, 414, 168};

    // The window reads the vertex set and the Newton form that the main
    // window keeps; it never changes them.
    TForm2(const PlotState& plot, const NewtonTable& newton, QWidget* parent = nullptr);

    // The outward calls, replaceable in tests.
    void SetTickClock(const TickClock& clock) { clock_ = &clock; }
    // The clock the speed test reads: the system's unless replaced.
    const TickClock& TickClockInUse() const { return *clock_; }
    void SetDesktopShell(DesktopShell& shell) { shell_ = &shell; }

    // Shows the picture in jpeg on the credits page; a picture that cannot
    // be decoded leaves the place empty.
    void LoadAuthorPicture(QByteArrayView jpeg);

    // The controls, as the layout declares them.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLabel* Label1 = nullptr;
    LinkLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    LinkLabel* Label4 = nullptr;
    Bevel* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    Bevel* Bevel2 = nullptr;
    Bevel* Bevel3 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    Bevel* Bevel4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    // The keys page, after the three above.
    QWidget* TabSheet4 = nullptr;
    QTextEdit* Memo2 = nullptr;

    // The handlers.
    void Label2Click();
    void Label4Click();
    void FormKeyDown(Word& key, Qt::KeyboardModifiers shift);
    void Button1Click();

private:
    void BuildLayout();
    // Hands the address to the shell; says so in a message box when nothing
    // could open it.
    void OpenLink(const QString& address);

    const PlotState& plot_;
    const NewtonTable& newton_;
    NevilleTable neville_; // scratch of the Neville measurement
    const TickClock* clock_ = &SystemTickClock();
    DesktopShell* shell_ = &SystemDesktopShell();
    // What a screen reader is told of the speed test.
    LiveStatus* status_ = nullptr;
};

} // namespace kurvano
