// The QR codes a phone reads: a code drawn by the view, saved as a picture,
// is read back by a real decoder (zbarimg) to exactly the text encoded.

#include "share/QrCode.h"
#include "support/QrReader.h"
#include "widgets/QrCodeView.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace kurvano {
namespace {

struct ReadCase {
    const char* Name;
    std::string Text;
    int Side; // the view's size in pixels
};

TEST(QrCode, DrawnCodeReadsBackAsTheText) {
    const std::string tenVertices =
        "http://192.168.1.20:8080/#v=10,10;50,280;90,30;130,250;170,60;210,220;250,90;"
        "290,190;330,120;400,150&m=neville";
    const ReadCase cases[] = {
        {"short link", "https://example.org/kurvano/#v=30,189;133,80&m=lagrange", 180},
        {"ten vertices", tenVertices, 240},
        {"non-ASCII text", "https://example.org/zażółć?q=ü", 180},
        {"small view, two pixels a module", "K", 58},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Result<QrCode> code = QrCode::Encode(c.Text);
        ASSERT_TRUE(code.Ok()) << code.Error();
        QrCodeView view;
        view.resize(c.Side, c.Side);
        view.SetCode(code.Value());
        EXPECT_GE(view.ModulePixels(), 1);
        const QString picture = dir.filePath(QString::fromUtf8(c.Name) + ".png");
        ASSERT_TRUE(view.grab().save(picture));
        EXPECT_EQ(kurvano::testing::QrTextIn(picture), c.Text);
    }
}

TEST(QrCode, QuietZoneAndModulesOutsideTheSquareAreLight) {
    Result<QrCode> code = QrCode::Encode("https://example.org/");
    ASSERT_TRUE(code.Ok());
    const QrCode& qr = code.Value();
    EXPECT_GE(qr.Size(), 21);
    // The finder pattern's corner is dark; anything outside is light.
    EXPECT_TRUE(qr.Dark(0, 0));
    EXPECT_FALSE(qr.Dark(-1, 0));
    EXPECT_FALSE(qr.Dark(qr.Size(), 0));
    EXPECT_FALSE(qr.Dark(0, qr.Size()));
}

TEST(QrCode, RefusesWhatNoCodeHolds) {
    const std::string cases[] = {
        "", std::string(3000, 'a'), // more than the largest code holds
        std::string(5000, 'a'),     // past the encoder's limit
        std::string("a\0b", 3),     // a NUL would cut the text short
    };
    for (const std::string& text : cases) {
        Result<QrCode> code = QrCode::Encode(text);
        EXPECT_FALSE(code.Ok()) << text.size();
        EXPECT_FALSE(code.Error().empty());
    }
}

TEST(QrCodeView, ModulesAreWholeDevicePixelsThatGrowWithTheView) {
    Result<QrCode> code = QrCode::Encode("https://example.org/");
    ASSERT_TRUE(code.Ok());
    QrCodeView view;
    view.SetCode(code.Value());
    const int wide = code.Value().Size() + 2 * QrCode::QuietZone;
    view.resize(wide * 3 + 2, wide * 3 + 2);
    EXPECT_EQ(view.ModulePixels(), 3);
    view.resize(wide * 6, wide * 5 + 4);
    EXPECT_EQ(view.ModulePixels(), 5);
}

} // namespace
} // namespace kurvano
