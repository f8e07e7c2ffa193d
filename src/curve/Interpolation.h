#pragma once
// The three evaluations of the one polynomial through the live vertices.
// Every arithmetic step runs in extended precision (64-bit significand, see
// curve/Extended.h) and is stored to double exactly where the method's
// definition stores it, so that every rounded ordinate is reproduced bit for
// bit, on any target and whatever floating-point control word the caller left.

#include "curve/PlotState.h"

#include <cstdint>

namespace kurvano {

// Scratch space of NevilleValue; only [i][j] with j <= i < VertexCount is used.
struct NevilleTable {
    double T[20][20] = {};
};

// The divided-difference form of the vertex set as of the last BuildNewtonTable.
struct NewtonTable {
    double D[21][21] = {};
    double Coefficients[20] = {}; // NewtonCoefficients: the diagonal of D
};

// The k-th Lagrange basis polynomial at x (k is 1-based).
double LagrangeBasis(const PlotState& state, int k, double x);

// The interpolating polynomial at x by Lagrange's formula; 0.0 without vertices.
double LagrangeValue(const PlotState& state, double x);

// The interpolating polynomial at x by Neville's scheme, rewriting the table;
// 0.0 without vertices (nothing is read then).
double NevilleValue(const PlotState& state, NevilleTable& table, double x);

// Rebuilds the divided differences and the coefficients from the live vertices.
void BuildNewtonTable(const PlotState& state, NewtonTable& newton);

// The Newton form at x from the stored coefficients and the current abscissae.
double NewtonValue(const PlotState& state, const NewtonTable& newton, double x);

} // namespace kurvano
