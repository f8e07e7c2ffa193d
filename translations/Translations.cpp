/*
 * Installs the program's translation for a locale, with the toolkit's texts in the same language
 * where they load, and removes both again. One static holder owns the installed translators, and
 * InstallTranslations empties it first, so languages do not pile up. If the program's translation
 * does not load, none stays installed and the returned code is empty.
 */
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kurvano {

namespace {

struct InstalledTranslations {
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Toolkit;
};

InstalledTranslations& Installed() {
    static InstalledTranslations installed;
    return installed;
}

} // namespace

QString ProgramTranslationsFolder() {
    return QStringLiteral(":/kurvano/translations");
}

void RemoveTranslations() {
    InstalledTranslations& installed = Installed();
    for (auto* slot : {&installed.Program, &installed.Toolkit}) {
        if (*slot) {
            // Qt keeps just the pointer, so the translator must be removed before it is destroyed.
            QCoreApplication::removeTranslator(slot->get());
            slot->reset();
        }
    }
}

QString InstallTranslations(const QLocale& locale) {
    RemoveTranslations();
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("kurvano"), QStringLiteral("_"),
                       ProgramTranslationsFolder()))
        return {};
    // The toolkit's texts in the language the program's translation is in,
    // not in a further language of the user's list that the program lacks.
    const QLocale language(program->language());
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        Installed().Toolkit = std::move(toolkit);
    }
    // Installed last because Qt asks the newest translator first, so the program's texts win over
    // the toolkit's.
    QCoreApplication::installTranslator(program.get());
    Installed().Program = std::move(program);
    return QLocale::languageToCode(language.language());
}

} // namespace kurvano
