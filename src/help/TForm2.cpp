#include "help/TForm2.h"

namespace kurvano {

TForm2::TForm2(const PlotState& plot, const NewtonTable& newton, QWidget* parent)
    : Form(ClientWidth, ClientHeight, parent), plot_(plot), newton_(newton) {
    setWindowTitle(QStringLiteral("Kurvano! - Help"));
}

} // namespace kurvano
