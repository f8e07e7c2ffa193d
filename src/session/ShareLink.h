#pragma once
// The link of a vertex set: the web edition's address with the set and the
// method in its fragment, "#v=X,Y;X,Y&m=lagrange", the vertices in x order.
// The page writes the same bytes into its own address, so that a link made
// by the window (its Share) and one copied from the page open the same
// picture. Plain C++.

#include "curve/CurveSampler.h"
#include "curve/PlotState.h"

#include <span>
#include <string>
#include <string_view>

namespace kurvano {

// "#v=30,189;133,80&m=lagrange": Newton, which the plot shows as Neville, is
// written as that.
std::string ShareFragment(std::span<const Vertex> vertices, InterpolationMethod method);

// The web edition's address with the fragment in place of any it had.
std::string ShareLink(std::string_view webAddress, std::span<const Vertex> vertices,
                      InterpolationMethod method);

} // namespace kurvano
