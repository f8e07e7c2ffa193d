#pragma once
// The languages the windows are checked in: the two translations and the
// source texts (the C locale), each installed for the time of one test.

#include "translations/Translations.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string_view>

// Texts in failure messages as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kurvano::testing {

struct LanguageCase {
    const char* Locale;   // as the user's environment names it
    const char* Language; // the translation InstallTranslations finds, "" for none
};

// By the names, not by where the names lie: a literal may lie once in each
// file that uses it.
inline bool operator==(const LanguageCase& a, const LanguageCase& b) {
    return std::string_view(a.Locale) == std::string_view(b.Locale);
}

inline std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
    return out << c.Locale;
}

inline constexpr LanguageCase German{"de_DE", "de"};
inline constexpr LanguageCase Polish{"pl_PL", "pl"};
inline constexpr LanguageCase English{"C", ""};

class InLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        ASSERT_EQ(InstallTranslations(QLocale(QString::fromLatin1(GetParam().Locale))),
                  QString::fromLatin1(GetParam().Language));
    }
    void TearDown() override { RemoveTranslations(); }
    bool Is(const LanguageCase& c) const { return GetParam() == c; }
};

inline std::string CaseName(const ::testing::TestParamInfo<LanguageCase>& info) {
    return info.param.Language[0] != '\0' ? info.param.Language : "source";
}

} // namespace kurvano::testing
