#pragma once
// The program speaks the user's language where it has a translation for it:
// its own texts from the translation compiled into the program, and the
// toolkit's own (the file dialog, the buttons of message boxes) from the
// toolkit's translations on the system. Without a translation of the program
// for the language, English among them, nothing is installed and every text
// stays the source text, so that the program never mixes two languages.

#include <QLocale>
#include <QString>

namespace kurvano {

// Installs the translations for the first of the locale's languages that the
// program has, replacing those of an earlier call; needs the application
// object. Returns the language installed ("de", "pl"), empty for none.
QString InstallTranslations(const QLocale& locale = QLocale::system());

// Takes the installed translations out again: the source texts show.
void RemoveTranslations();

// Where the program's own compiled translations lie (kurvano_<language>.qm).
QString ProgramTranslationsFolder();

} // namespace kurvano
