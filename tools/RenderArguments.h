#pragma once
// The command line of kurvano-render:
//   kurvano-render [--method lagrange|neville] [--step N] [X,Y ...] OUT.png
// Every rule of a redraw is checked here, before anything is drawn or written.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kurvano {

inline constexpr std::string_view RenderUsage =
    "usage: kurvano-render [--method lagrange|neville] [--step N] [X,Y ...] OUT.png";

struct RenderRequest {
    InterpolationMethod Method = MethodLagrange;
    std::uint8_t Step = 1;
    std::vector<Vertex> Vertices; // in the order given; empty for the start-up set
    std::string OutputPath;
};

struct RenderArguments {
    bool Ok = false;
    RenderRequest Request;
    std::string Error; // one line that names the offending argument
};

// Parses the arguments after the program name.
RenderArguments ParseRenderArguments(const std::vector<std::string_view>& args);

} // namespace kurvano
