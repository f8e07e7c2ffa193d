#pragma once
// The font of the plot's texts (signature and readout): the dialog font,
// aliased and fully hinted, so that its pixels are crisp and the same on
// every run. The plot's glyph table is made from it; the readout draws with
// it where the table cannot (on a scaled screen, at the screen's resolution).

#include <QFont>
#include <QString>
#include <string_view>

namespace kurvano {

QFont PlotTextFont();

// A text of the plot (one byte a character) as the toolkit's string.
QString PlotText(std::string_view text);

} // namespace kurvano
