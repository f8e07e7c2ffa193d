#pragma once
// Shows a QR code: dark modules on white inside the four-module quiet zone,
// each module a whole number of device pixels (never smoothed), as large as
// the widget allows, centred. Readers need the white border whatever the
// window's palette, so the colours are fixed.

#include "share/QrCode.h"

#include <QWidget>
#include <optional>

namespace kurvano {

class QrCodeView : public QWidget {
public:
    explicit QrCodeView(QWidget* parent = nullptr);

    // The code to show; none shows an empty white square.
    void SetCode(std::optional<QrCode> code);
    const std::optional<QrCode>& Code() const { return code_; }

    // Device pixels a module takes at the widget's present size.
    int ModulePixels() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QrCode> code_;
};

} // namespace kurvano
