#pragma once
// Reads a QR code in a picture with a real decoder (zbarimg), as a phone
// would: the text it holds, or empty when none is read.

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace kurvano::testing {

inline std::string QrTextIn(const QString& picture) {
    QProcess reader;
    reader.start("zbarimg", {"--raw", "-q", picture});
    EXPECT_TRUE(reader.waitForFinished(30000));
    std::string text = reader.readAllStandardOutput().toStdString();
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

} // namespace kurvano::testing
