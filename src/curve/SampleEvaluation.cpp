#include "curve/SampleEvaluation.h"

#include "curve/Extended.h"

#include <algorithm>

namespace kurvano {

namespace {

// The values are those of the per-value functions because every value gets
// the same operations, in the same order, on the same operands, with the
// same stores to double; only the order in which the independent steps of
// different basis values, table entries and samples are issued differs,
// which cannot change a bit.

// How the steps hold their numbers. On the x87 every value is a double in
// memory, read by the instruction that uses it. In software a value is the
// same double unpacked once into the extended type (the stores to double
// round it there and keep it unpacked), and a divisor carries its
// reciprocal, which makes its many divisions products.
#if KURVANO_X87_EXTENDED
using Value = double;
using Divisor = double;
using Offset = double;
inline double ValueOf(double v) {
    return v;
}
inline double OffsetOf(std::int64_t v) {
    return static_cast<double>(v);
}
inline double DoubleOf(double v) {
    return v;
}
inline double DivisorOf(double v) {
    return v;
}
#else
using Value = SoftExtended;
using Divisor = SoftDivisor;
// The offsets x - x_i stay the integers they are: their products with the
// stored values are then exact and need no full multiplication.
using Offset = std::int64_t;
inline Value ValueOf(double v) {
    return Value(v);
}
inline std::int64_t OffsetOf(std::int64_t v) {
    return v;
}
inline double DoubleOf(const Value& v) {
    return static_cast<double>(v);
}
inline Divisor DivisorOf(double v) {
    return Divisor(Value(v));
}
#endif

// What every sample of one sampling shares: the vertices and the divisors
// (differences of two abscissae, formed as 32-bit integers, held exactly as
// doubles so that a division takes its divisor straight from memory).
struct VertexTables {
    std::int32_t X[MaxVertices] = {};
    Value Y[MaxVertices] = {};
#if !KURVANO_X87_EXTENDED
    std::int64_t YInteger[MaxVertices] = {}; // the ordinates as the integers they are
#endif
    // Lagrange: [k][i] = X_k - X_i. Neville: [i][j] = x_i - x_(i-j).
    Divisor Divisors[MaxVertices][MaxVertices] = {};
};

VertexTables TablesFor(const PlotState& state, SampleMethod method, int n) {
    VertexTables t;
    for (int i = 0; i < n; ++i) {
        t.X[i] = state.Entry(i + 1).X;
        t.Y[i] = ValueOf(static_cast<double>(state.Entry(i + 1).Y));
#if !KURVANO_X87_EXTENDED
        t.YInteger[i] = state.Entry(i + 1).Y;
#endif
    }
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            if (method == SampleMethod::Lagrange && a != b)
                t.Divisors[a][b] = DivisorOf(static_cast<double>(t.X[a] - t.X[b]));
            if (method == SampleMethod::Neville && b <= a)
                t.Divisors[a][b] = DivisorOf(static_cast<double>(t.X[a] - t.X[a - b]));
        }
    return t;
}

// The ordinate of vertex k as a Lagrange term takes it.
#if KURVANO_X87_EXTENDED
inline const double& Ordinate(const VertexTables& t, int k) {
    return t.Y[k];
}
#else
inline std::int64_t Ordinate(const VertexTables& t, int k) {
    return t.YInteger[k];
}
#endif

// x - x_i for K samples: integers, so the double holds them exactly and the
// extended difference of the per-value functions is the same number.
template <int N, int K>
void Offsets(const VertexTables& t, const std::int32_t* xs, Offset (&offset)[K][N]) {
    for (int s = 0; s < K; ++s)
        for (int i = 0; i < N; ++i)
            offset[s][i] = OffsetOf(static_cast<std::int64_t>(xs[s]) - std::int64_t{t.X[i]});
}

#if KURVANO_X87_EXTENDED
// The steps below are written out in x87 instructions because the compiler,
// left to itself, keeps the loop-invariant offsets and divisors as 80-bit
// copies and, with only eight x87 registers, spills them as 80-bit
// temporaries, which costs more than the divisions. Here every operand comes
// straight from memory as a double (exact, the values being integers or
// stored doubles), every operation rounds to the 64-bit significand of the
// x87 default precision, and fstpl is the store to double.

// One factor of a Lagrange basis value: r := (offset x r) / divisor.
inline void LagrangeFactor(double& r, const double& offset, const double& divisor) {
    asm("fldl %1\n\t"
        "fmull %0\n\t"
        "fdivl %2\n\t"
        "fstpl %0"
        : "+m"(r)
        : "m"(offset), "m"(divisor)
        : "st");
}

// The first factor, onto r = 1.0: offset x 1.0 is offset itself, exactly.
inline void LagrangeFirstFactor(double& r, const double& offset, const double& divisor) {
    asm("fldl %1\n\t"
        "fdivl %2\n\t"
        "fstpl %0"
        : "=m"(r)
        : "m"(offset), "m"(divisor)
        : "st");
}

// One term of Lagrange's sum: sum := r x y + sum.
inline void LagrangeTerm(double& sum, const double& r, const double& y) {
    asm("fldl %1\n\t"
        "fmull %2\n\t"
        "faddl %0\n\t"
        "fstpl %0"
        : "+m"(sum)
        : "m"(r), "m"(y)
        : "st");
}

// One entry of Neville's table, [i][j], from its left neighbour [i][j-1] and
// the one above that, [i-1][j-1]:
// entry := ((x - x_(i-j)) x left - (x - x_i) x above) / (x_i - x_(i-j)).
inline void NevilleEntry(double& entry, const double& left, const double& above,
                         const double& offsetFrom, const double& offsetTo, const double& divisor) {
    asm("fldl %1\n\t"
        "fmull %2\n\t"
        "fldl %4\n\t"
        "fmull %3\n\t"
        "fsubrp %%st, %%st(1)\n\t" // GNU syntax: st(1) := st(1) - st, pop
        "fdivl %5\n\t"
        "fstpl %0"
        : "=m"(entry)
        : "m"(offsetFrom), "m"(left), "m"(above), "m"(offsetTo), "m"(divisor)
        : "st", "st(1)");
}

#else
// The same steps in the software type: every operand enters exactly, every
// operation rounds to the 64-bit significand, and RoundedToDouble is the
// store (StoredQuotient a division and its store together). The fused steps
// give the separate operations' numbers, bit for bit.

[[gnu::always_inline]] inline void LagrangeFactor(Value& r, Offset offset, const Divisor& divisor) {
    r = divisor.StoredQuotient(Value::ProductWithInteger(offset, r));
}

[[gnu::always_inline]] inline void LagrangeFirstFactor(Value& r, Offset offset,
                                                       const Divisor& divisor) {
    r = divisor.StoredQuotient(Value(static_cast<double>(offset)));
}

// sum + r x y written as y x r - (-1) x sum, which is the same number bit
// for bit (negation is exact), so that the ordinate's product and the sum
// are formed in one step.
[[gnu::always_inline]] inline void LagrangeTerm(Value& sum, const Value& r, std::int64_t y) {
    sum = Value::DifferenceOfProducts(y, r, -1, sum).RoundedToDouble();
}

[[gnu::always_inline]] inline void NevilleEntry(Value& entry, const Value& left, const Value& above,
                                                Offset offsetFrom, Offset offsetTo,
                                                const Divisor& divisor) {
    entry = divisor.StoredQuotient<Value::CarryBy::Branch>(
        Value::DifferenceOfProducts(offsetFrom, left, offsetTo, above));
}
#endif

// The x87 steps are unrolled in full, so that every operand is a fixed place
// in memory; the software steps are long, and unrolled they measured no
// faster, so their loops stay loops.
#if KURVANO_X87_EXTENDED
#define KURVANO_UNROLL_VERTICES _Pragma("GCC unroll 10")
#define KURVANO_UNROLL_SAMPLES _Pragma("GCC unroll 8")
#else
#define KURVANO_UNROLL_VERTICES
#define KURVANO_UNROLL_SAMPLES
#endif

// Lagrange's formula at K samples with N vertices. The N basis values of all
// K samples are built side by side, factor i at a time: each basis value
// still takes its factors in the order i = 1 ... N and is stored after each.
template <int N, int K>
void LagrangeBatch(const VertexTables& t, const std::int32_t* xs, double* values) {
    Offset offset[K][N];
    Offsets<N, K>(t, xs, offset);
    // Every basis value's first factor is applied onto 1.0; with one vertex
    // the basis value is that 1.0.
    Value r[K][N];
    if constexpr (N == 1)
        for (int s = 0; s < K; ++s)
            r[s][0] = ValueOf(1.0);
    // Unrolled in full, so that every operand is a fixed place in memory.
    KURVANO_UNROLL_VERTICES
    for (int i = 0; i < N; ++i)
        KURVANO_UNROLL_VERTICES
    for (int k = 0; k < N; ++k)
        if (k != i)
            KURVANO_UNROLL_SAMPLES
    for (int s = 0; s < K; ++s) {
        if (i == 0 || (i == 1 && k == 0))
            LagrangeFirstFactor(r[s][k], offset[s][i], t.Divisors[k][i]);
        else
            LagrangeFactor(r[s][k], offset[s][i], t.Divisors[k][i]);
    }
    for (int s = 0; s < K; ++s) {
        Value sum = ValueOf(0.0);
        KURVANO_UNROLL_VERTICES
        for (int k = 0; k < N; ++k)
            LagrangeTerm(sum, r[s][k], Ordinate(t, k));
        values[s] = DoubleOf(sum);
    }
}

// Neville's scheme at K samples with N vertices. Each sample keeps one column
// of its table, updated in place from the bottom up (entry [i][j] needs
// [i][j-1] and [i-1][j-1], and [i-1] is overwritten only after [i]); the
// entries get exactly the operations of the full table.
template <int N, int K>
void NevilleBatch(const VertexTables& t, const std::int32_t* xs, double* values) {
    Offset offset[K][N];
    Offsets<N, K>(t, xs, offset);
    // Column 0 is the ordinates, read from the vertex table itself.
    Value column[K][N];
    KURVANO_UNROLL_VERTICES
    for (int i = N - 1; i >= 1; --i)
        KURVANO_UNROLL_SAMPLES
    for (int s = 0; s < K; ++s)
        NevilleEntry(column[s][i], t.Y[i], t.Y[i - 1], offset[s][i - 1], offset[s][i],
                     t.Divisors[i][1]);
    KURVANO_UNROLL_VERTICES
    for (int j = 2; j < N; ++j)
        KURVANO_UNROLL_VERTICES
    for (int i = N - 1; i >= j; --i)
        KURVANO_UNROLL_SAMPLES
    for (int s = 0; s < K; ++s)
        NevilleEntry(column[s][i], column[s][i], column[s][i - 1], offset[s][i - j], offset[s][i],
                     t.Divisors[i][j]);
    if constexpr (N == 1)
        for (int s = 0; s < K; ++s)
            column[s][0] = t.Y[0];
    for (int s = 0; s < K; ++s)
        values[s] = DoubleOf(column[s][N - 1]);
}

// Samples per batch, as measured fastest on an x87 divider: fewer leave the
// divider idle while one sample's steps wait on each other. Neville's
// entries are longer chains (two products and a difference before each
// division) and gain up to twelve (four, eight, twelve and sixteen were
// measured); Lagrange's factors gained nothing past two.
#if KURVANO_X87_EXTENDED
constexpr int LagrangeWidth = 2;
#else
constexpr int LagrangeWidth = 4; // the software steps: measured best of 1, 2, 4, 8
#endif
constexpr int NevilleWidth = 12;
constexpr int WidestBatch = std::max(LagrangeWidth, NevilleWidth);

using Batch = void (*)(const VertexTables&, const std::int32_t*, double*);

template <int... N> constexpr Batch LagrangeBatches[] = {LagrangeBatch<N, LagrangeWidth>...};
template <int... N> constexpr Batch NevilleBatches[] = {NevilleBatch<N, NevilleWidth>...};

// Batch functions for 1 ... MaxVertices vertices.
constexpr const Batch* Batches(SampleMethod method) {
    return method == SampleMethod::Lagrange ? LagrangeBatches<1, 2, 3, 4, 5, 6, 7, 8, 9, 10>
                                            : NevilleBatches<1, 2, 3, 4, 5, 6, 7, 8, 9, 10>;
}

} // namespace

void EvaluateSamples(const PlotState& state, SampleMethod method, const std::int32_t* xs, int count,
                     double* values) {
    const ExtendedPrecisionScope precision;
    const int n = state.LiveCount();
    if (n == 0) {
        std::fill(values, values + std::max(count, 0), 0.0);
        return;
    }
    const VertexTables tables = TablesFor(state, method, n);
    const Batch batch = Batches(method)[n - 1];
    const int width = method == SampleMethod::Lagrange ? LagrangeWidth : NevilleWidth;
    int s = 0;
    for (; s + width <= count; s += width)
        batch(tables, xs + s, values + s);
    if (s < count) {
        // The last, short batch: padded with copies of its last abscissa.
        std::int32_t paddedXs[WidestBatch];
        double paddedValues[WidestBatch];
        for (int k = 0; k < width; ++k)
            paddedXs[k] = xs[std::min(s + k, count - 1)];
        batch(tables, paddedXs, paddedValues);
        std::copy(paddedValues, paddedValues + (count - s), values + s);
    }
}

} // namespace kurvano
