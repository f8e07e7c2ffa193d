#pragma once
// Single evaluations whose bits tell the precisions apart: each value below
// is what 64-bit-significand arithmetic gives, and arithmetic with a 113-bit
// significand (binary128) or a 53-bit one (plain double) gives another value
// in each case, so a port with the wrong extended type fails here. Found by a
// search over random vertex sets at the integer abscissae of the field; the
// vertices are in table order, which the methods read as they stand.

#include "curve/PlotState.h"

#include <array>
#include <cstdint>

namespace kurvano::testing {

enum class GoldenMethod : std::uint8_t { Lagrange, Neville, Newton };

struct GoldenCase {
    GoldenMethod method;
    std::array<Vertex, MaxVertices> vertices; // the first `count` are the set
    int count;
    std::int32_t x;
    double extended;  // the value
    double binary128; // what the wrong precisions give instead
    double binary64;
};

inline constexpr GoldenCase GoldenCases[] = {
    {GoldenMethod::Lagrange,
     {{{390, 31}, {330, 269}, {87, 154}, {143, 146}, {349, 20}, {306, 201}}},
     6,
     132,
     0x1.92b098950ebc1p+9,
     0x1.92b098950ebc3p+9,
     0x1.92b098950ebcp+9},
    {GoldenMethod::Lagrange,
     {{{292, 44}, {326, 214}, {77, 20}, {335, 43}}},
     4,
     343,
     -0x1.90e116a513951p+7,
     -0x1.90e116a51394fp+7,
     -0x1.90e116a51394ep+7},
    {GoldenMethod::Lagrange,
     {{{377, 155}, {31, 130}, {222, 144}, {166, 239}, {250, 218}, {234, 163}}},
     6,
     262,
     0x1.18dce59aea0afp+8,
     0x1.18dce59aea0adp+8,
     0x1.18dce59aea0aep+8},
    {GoldenMethod::Lagrange,
     {{{245, 39}, {308, 194}, {31, 111}, {79, 246}, {368, 20}}},
     5,
     251,
     0x1.ac998a57f4a4ep+5,
     0x1.ac998a57f4a4dp+5,
     0x1.ac998a57f4a4cp+5},
    {GoldenMethod::Neville,
     {{{395, 270}, {12, 214}, {181, 68}, {369, 259}}},
     4,
     254,
     0x1.192c4100c6968p+7,
     0x1.192c4100c696bp+7,
     0x1.192c4100c6965p+7},
    {GoldenMethod::Neville,
     {{{166, 74}, {338, 271}, {376, 279}, {364, 103}, {101, 212}, {35, 149}}},
     6,
     13,
     -0x1.3516846864c71p+10,
     -0x1.3516846864c6fp+10,
     -0x1.3516846864c65p+10},
    {GoldenMethod::Neville,
     {{{388, 39}, {67, 259}, {222, 244}, {112, 87}, {257, 273}, {231, 53}}},
     6,
     62,
     0x1.fcbb298f90ec6p+9,
     0x1.fcbb298f90ec8p+9,
     0x1.fcbb298f90ec5p+9},
    {GoldenMethod::Neville,
     {{{344, 150}, {87, 193}, {62, 280}, {178, 85}, {190, 279}, {367, 47}}},
     6,
     225,
     0x1.c4699bb2bc67bp+9,
     0x1.c4699bb2bc66dp+9,
     0x1.c4699bb2bc67ap+9},
    {GoldenMethod::Newton,
     {{{233, 263}, {129, 33}, {319, 191}, {301, 261}, {74, 130}, {374, 221}, {87, 279}, {17, 51}}},
     8,
     188,
     -0x1.93d6654276278p+7,
     -0x1.93d6654276276p+7,
     -0x1.93d665427627bp+7},
    {GoldenMethod::Newton,
     {{{144, 35}, {82, 162}, {257, 159}, {270, 168}, {293, 169}}},
     5,
     254,
     0x1.38764769affc4p+7,
     0x1.38764769affc5p+7,
     0x1.38764769affc2p+7},
    {GoldenMethod::Newton,
     {{{168, 238}, {68, 55}, {314, 70}, {245, 106}, {97, 141}, {336, 164}, {111, 167}, {282, 187}}},
     8,
     95,
     0x1.14f7e6890b1c8p+7,
     0x1.14f7e6890b1c9p+7,
     0x1.14f7e6890b1c7p+7},
    {GoldenMethod::Newton,
     {{{70, 273},
       {225, 280},
       {302, 41},
       {45, 211},
       {263, 30},
       {58, 76},
       {273, 71},
       {323, 130},
       {340, 96}}},
     9,
     254,
     -0x1.836bb02473ca5p+3,
     -0x1.836bb02473cb5p+3,
     -0x1.836bb02473cc1p+3},
};

} // namespace kurvano::testing
