#pragma once
// The layout of the main window: client size, and for every control its
// place, caption, hint (shown as a tooltip) and tab stop. Positions are
// client pixels; an ampersand marks the accelerator letter of a caption.
// Captions and hints are the English source texts, marked for translation
// (context "kurvano::main_layout") and translated where they are shown.

#include "session/PlotControls.h"

#include <array>

// The mark the translation tools look for, as the toolkit defines it; the
// table is plain C++ so that the web edition reads the same one.
#ifndef QT_TR_NOOP
#define QT_TR_NOOP(x) x
#endif

namespace kurvano::main_layout {

inline constexpr int ClientWidth = 500;
inline constexpr int ClientHeight = 290;

struct ControlLayout {
    int Left;
    int Top;
    int Width;
    int Height;
    const char* Caption;
    const char* Hint;
    int TabOrder; // position in the tab order, -1 for no tab stop
};

// In stacking order: each row lies above the rows before it.
//                                   left  top width height caption        hint  tab
inline constexpr ControlLayout Image1{0, 0, 410, 290, "", "", -1};
inline constexpr ControlLayout Label1{432, 119, 32, 13, QT_TR_NOOP("&Points:"), "", -1};
inline constexpr ControlLayout Label2{432, 167, 46, 13, QT_TR_NOOP("P&recision:"), "", -1};
inline constexpr ControlLayout Label3{8, 8, 36, 13, "[0] (0,0)", "", -1};
inline constexpr ControlLayout Button1{
    416, 90, 81, 25, QT_TR_NOOP("&Draw vertex"), QT_TR_NOOP("Draw random vertex"), 1};
inline constexpr ControlLayout SpinEdit1{
    432, 135, 49, 22, "", QT_TR_NOOP("Number of points (to random)"), 2};
inline constexpr ControlLayout SpinEdit2{
    432, 183, 49, 22, "", QT_TR_NOOP("Precision in interactive move (1=best)"), 3};
inline constexpr ControlLayout Button2{
    416, 264, 81, 25, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Just exit :("), 6};
inline constexpr ControlLayout Button3{
    416, 232, 81, 25, QT_TR_NOOP("&Help"), QT_TR_NOOP("Some help"), 5};
inline constexpr ControlLayout RadioGroup1{
    416, 3, 81, 81, QT_TR_NOOP("Method"), QT_TR_NOOP("Choose method of interpolation"), 0};
inline constexpr ControlLayout CheckBox1{
    417, 210, 73, 17, QT_TR_NOOP("&Show Pos."), QT_TR_NOOP("Shows position in interactive move"),
    4};

// The method selector's items, in the order of InterpolationMethod.
inline constexpr std::array<const char*, 3> MethodItems{
    QT_TR_NOOP("&Lagrange"), QT_TR_NOOP("&Nevill"), QT_TR_NOOP("N&ewton")};
inline constexpr int InitialMethod = controls::MethodInitial;

// The fields' ranges and start values, and Show Pos.'s, are the session's.
using controls::PointsInitial;
using controls::PointsMax;
using controls::PointsMin;
using controls::PrecisionInitial;
using controls::PrecisionMax;
using controls::PrecisionMin;
using controls::ShowPosInitial;

} // namespace kurvano::main_layout
