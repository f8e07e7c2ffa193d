// The functions of the page's Working panel: the formula in its three forms,
// the divided differences, Neville's tableau and the Lagrange basis at a
// column, as JSON for the panel to set; the overlays and the lesson sets.
// Every number is the exact library's text, the same that kurvano-render
// prints. Texts go out through a buffer of this file, valid until the next
// call of one of its functions.

#include "PageSession.h"
#include "curve/LessonSets.h"
#include "exact/DividedDifferences.h"
#include "exact/ExactNodes.h"
#include "exact/FormulaForms.h"
#include "exact/LagrangeBasisValues.h"
#include "exact/NevilleTableau.h"
#include "exact/RationalText.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kurvano;

std::string& Buffer() {
    static std::string text;
    return text;
}

const char* HandOut(std::string text) {
    Buffer() = std::move(text);
    return Buffer().c_str();
}

void String(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

void Key(std::string& out, const char* key) {
    if (out.back() != '{' && out.back() != '[')
        out += ',';
    String(out, key);
    out += ':';
}

void Factors(std::string& out, const std::vector<TypesetFactor>& factors) {
    out += '[';
    for (const TypesetFactor& factor : factors) {
        if (out.back() != '[')
            out += ',';
        out += "{\"base\":";
        String(out, factor.Base);
        out += ",\"power\":" + std::to_string(factor.Power) + "}";
    }
    out += ']';
}

void Form(std::string& out, std::span<const Vertex> vertices, FormulaForm form,
          Orientation orientation) {
    const std::vector<TypesetTerm> terms = FormulaTerms(vertices, form, orientation);
    Key(out, FormulaFormName(form));
    out += '{';
    Key(out, "text");
    String(out, WrittenTerms(terms));
    Key(out, "terms");
    out += '[';
    for (const TypesetTerm& term : terms) {
        if (out.back() != '[')
            out += ',';
        out += "{\"sign\":" + std::to_string(term.Sign) + ",\"num\":";
        String(out, term.Numerator);
        out += ",\"den\":";
        String(out, term.Denominator);
        out += ",\"factors\":";
        Factors(out, term.Factors);
        out += ",\"below\":";
        Factors(out, term.Below);
        out += '}';
    }
    out += "]}";
}

Orientation OrientationOf(int orientation) {
    return orientation == 1 ? Orientation::Mathematical : Orientation::Screen;
}

std::vector<Vertex> DrawnVertices() {
    return InDrawingOrder(web::ThePageSession().CurrentVertices());
}

} // namespace

extern "C" {

// The forms and the divided differences of the set on screen (in x order):
// {"forms":{"expanded":{"text","terms"},"lagrange":...,"newton":...},
//  "dd":{"x":[...],"columns":[[...],...]}}; orientation 0 screen, 1 math.
const char* kv_working_forms(int orientation) {
    const Orientation oriented = OrientationOf(orientation);
    const std::vector<Vertex> vertices = DrawnVertices();
    std::string out = "{";
    Key(out, "forms");
    out += '{';
    for (const FormulaForm form :
         {FormulaForm::Expanded, FormulaForm::Lagrange, FormulaForm::Newton})
        Form(out, vertices, form, oriented);
    out += '}';
    const DividedDifferenceTable table = DividedDifferences(vertices, oriented);
    Key(out, "dd");
    out += "{\"x\":[";
    for (std::size_t i = 0; i < vertices.size(); ++i)
        out += (i == 0 ? "" : ",") + std::to_string(vertices[i].X);
    out += "],\"columns\":[";
    for (std::size_t j = 0; j < table.Columns.size(); ++j) {
        out += j == 0 ? "[" : ",[";
        for (std::size_t i = 0; i < table.Columns[j].size(); ++i) {
            if (i > 0)
                out += ',';
            String(out, ExactText(table.Columns[j][i]));
        }
        out += ']';
    }
    out += "]}}";
    return HandOut(std::move(out));
}

// Neville's tableau and the Lagrange basis at column x:
// {"x","neville":{"columns":[[{"first","last","exact","drawn"}]],
//  "row"},"basis":{"values":[{"x","basis","decimal","drawn","term"}],"sum","value"}}.
const char* kv_working_at(int x, int orientation) {
    const Orientation oriented = OrientationOf(orientation);
    const std::vector<Vertex> vertices = DrawnVertices();
    const NevilleTableau tableau = NevilleTableauAt(vertices, x, oriented);
    std::string out = "{\"x\":" + std::to_string(x);
    Key(out, "neville");
    out += "{\"columns\":[";
    for (std::size_t k = 0; k < tableau.Columns.size(); ++k) {
        out += k == 0 ? "[" : ",[";
        for (std::size_t i = 0; i < tableau.Columns[k].size(); ++i) {
            const NevilleEntry& entry = tableau.Columns[k][i];
            out += i == 0 ? "{" : ",{";
            out += "\"first\":" + std::to_string(entry.First) +
                   ",\"last\":" + std::to_string(entry.Last);
            Key(out, "exact");
            String(out, ExactText(entry.Exact));
            Key(out, "drawn");
            String(out, DrawnText(entry, oriented));
            out += '}';
        }
        out += ']';
    }
    out += "]";
    if (!tableau.Columns.empty())
        out += ",\"row\":" + std::to_string(tableau.DrawnRow());
    out += '}';
    const LagrangeBasisRow basis = LagrangeBasisAt(vertices, x, oriented);
    Key(out, "basis");
    out += "{\"values\":[";
    for (std::size_t i = 0; i < basis.Values.size(); ++i) {
        const LagrangeBasisValue& value = basis.Values[i];
        out += (i == 0 ? "{\"x\":" : ",{\"x\":") + std::to_string(value.Node.X);
        Key(out, "basis");
        String(out, ExactText(value.Basis));
        Key(out, "decimal");
        String(out, DecimalText(value.Basis));
        Key(out, "drawn");
        String(out, DecimalText(RationalOfDouble(value.Drawn)));
        Key(out, "term");
        String(out, ExactText(value.Term));
        out += '}';
    }
    out += "]";
    Key(out, "sum");
    String(out, ExactText(basis.BasisSum));
    Key(out, "value");
    String(out, ExactText(basis.Value));
    out += "}}";
    return HandOut(std::move(out));
}

// The LaTeX of one form (0 expanded, 1 lagrange, 2 newton), made when it is
// copied.
const char* kv_working_latex(int form, int orientation) {
    const FormulaForm forms[] = {FormulaForm::Expanded, FormulaForm::Lagrange, FormulaForm::Newton};
    const FormulaForm chosen = form >= 0 && form < 3 ? forms[form] : FormulaForm::Expanded;
    return HandOut(FormulaLatex(DrawnVertices(), chosen, OrientationOf(orientation)));
}

// Bit 0: Lagrange's terms, bit 1: the Newton partial sums, bit 2: the
// readout's y counted upwards.
void kv_set_overlays(int flags) {
    web::ThePageSession().SetOverlays({(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0});
}

// A lesson set by its number in AllLessonSets, one undo step; another number
// changes nothing.
void kv_show_lesson(int set) {
    if (set < 0 || set >= static_cast<int>(std::size(AllLessonSets)))
        return;
    web::ThePageSession().ShowLesson(AllLessonSets[set]);
}

} // extern "C"
