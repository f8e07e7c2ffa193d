// The loader: which translation a user's locale gets, that a later language
// replaces an earlier one entirely (the program's texts and the toolkit's),
// and that removing them brings back the source texts.

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace kurvano {
namespace {

QString ExitCaption() {
    return QCoreApplication::translate("kurvano::main_layout", "E&xit");
}

QString ToolkitLookIn() {
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

TEST(Translations, EachLocaleGetsTheTranslationOfItsLanguage) {
    struct Case {
        const char* Locale;
        const char* Language;
    };
    for (const Case& c : {Case{"de_DE", "de"}, Case{"de_AT", "de"}, Case{"de_CH", "de"},
                          Case{"pl_PL", "pl"}, Case{"pl", "pl"}, Case{"C", ""}, Case{"en_US", ""},
                          Case{"en_GB", ""}, Case{"fr_FR", ""}}) {
        EXPECT_EQ(InstallTranslations(QLocale(QString::fromLatin1(c.Locale))),
                  QString::fromLatin1(c.Language))
            << c.Locale;
    }
    RemoveTranslations();
}

TEST(Translations, ALaterLanguageReplacesTheEarlierOneEntirely) {
    struct Step {
        const char* Locale;
        const char* Exit;
        const char* LookIn;
    };
    for (const Step& s :
         {Step{"de_DE", "&Beenden", "Suchen in:"}, Step{"pl_PL", "&Koniec", "Szukaj w:"},
          // A language the program lacks takes the toolkit's
          // texts out as well, so that nothing mixes.
          Step{"fr_FR", "E&xit", "Look in:"}, Step{"de_DE", "&Beenden", "Suchen in:"}}) {
        InstallTranslations(QLocale(QString::fromLatin1(s.Locale)));
        EXPECT_EQ(ExitCaption(), QString::fromUtf8(s.Exit)) << s.Locale;
        EXPECT_EQ(ToolkitLookIn(), QString::fromUtf8(s.LookIn)) << s.Locale;
    }
    RemoveTranslations();
    EXPECT_EQ(ExitCaption(), QStringLiteral("E&xit"));
    EXPECT_EQ(ToolkitLookIn(), QStringLiteral("Look in:"));
}

} // namespace
} // namespace kurvano
