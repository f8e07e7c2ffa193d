#include "tools/WorkingOutput.h"

#include "exact/ExactNodes.h"
#include "exact/Formula.h"
#include "exact/FormulaForms.h"
#include "exact/NevilleTableau.h"

#include <vector>

namespace kurvano {

std::string FormulaOutput(std::span<const Vertex> vertices, const WorkingRequest& request) {
    std::vector<Vertex> ordered = InDrawingOrder(vertices);
    if (request.Form != FormulaForm::Expanded)
        return WrittenFormula(ordered, request.Form, request.Orient) + "\n";
    // The vertices lie in the field, so that their turned ordinates are
    // ordinates of the plot as well.
    for (Vertex& v : ordered)
        v.Y = static_cast<std::int32_t>(OrientedOrdinate(v.Y, request.Orient));
    return FormulaListing(ExactFormula(ordered));
}

std::string TableauOutput(std::span<const Vertex> vertices, const WorkingRequest& request) {
    return NevilleListing(NevilleTableauAt(vertices, request.TableauX.value_or(0), request.Orient));
}

} // namespace kurvano
