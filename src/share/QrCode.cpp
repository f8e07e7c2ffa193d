#include "share/QrCode.h"

#include <memory>
#include <qrencode.h>
#include <string>

namespace kurvano {

namespace {

struct QrFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

// The longest text the encoder is given: more than a version-40 code at level M
// holds in bytes (2331), so that the encoder, not this limit, refuses first.
constexpr std::size_t LongestText = 4096;

} // namespace

Result<QrCode> QrCode::Encode(std::string_view text) {
    if (text.empty())
        return Fail("there is no text to put into a QR code");
    if (text.size() > LongestText || text.find('\0') != std::string_view::npos)
        return Fail("the text is too long for a QR code");
    const std::string terminated(text);
    // Byte mode throughout: a link's case and punctuation stay as they are.
    std::unique_ptr<QRcode, QrFree> code(
        QRcode_encodeString8bit(terminated.c_str(), 0, QR_ECLEVEL_M));
    if (!code)
        return Fail("the text is too long for a QR code");
    const int size = code->width;
    std::vector<std::uint8_t> dark(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < dark.size(); ++i)
        dark[i] = code->data[i] & 1U; // the encoder's bit 0 is the module's colour
    return QrCode(size, std::move(dark));
}

bool QrCode::Dark(int x, int y) const {
    if (x < 0 || y < 0 || x >= size_ || y >= size_)
        return false;
    return dark_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) +
                 static_cast<std::size_t>(x)] != 0;
}

} // namespace kurvano
