#include "platform/LabelReadout.h"

#include "platform/PlotPicture.h"

#include <QPalette>
#include <QString>

namespace kurvano {

namespace {

QFont StyledReadout(QLabel& label) {
    label.setFont(PlotTextFont());
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setContentsMargins(0, 0, 0, 0);
    label.setMargin(0);
    label.setIndent(0);
    label.setWordWrap(false);
    label.setAutoFillBackground(false);
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    return label.font();
}

} // namespace

LabelReadout::LabelReadout(QLabel& label) : label_(label), metrics_(StyledReadout(label)) {
    label_.resize(metrics_.horizontalAdvance(label_.text()), ReadoutHeight);
}

void LabelReadout::SetText(std::string_view text) {
    const QString string = PlotText(text);
    label_.setText(string);
    label_.resize(metrics_.horizontalAdvance(string), ReadoutHeight);
}

void LabelReadout::SetLeft(std::int32_t left) {
    label_.move(left, label_.y());
}

void LabelReadout::SetTop(std::int32_t top) {
    label_.move(label_.x(), top);
}

std::int32_t LabelReadout::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(PlotText(text));
}

} // namespace kurvano
