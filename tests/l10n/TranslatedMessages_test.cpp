// What the windows ask and refuse, in every language: the file dialog with
// its title and the toolkit's own labels, and the message of a refused file.

#include "l10n/LanguageCases.h"
#include "main/MainWindowTestSupport.h"
#include "main/VertexFileActions.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>

namespace kurvano::testing {
namespace {

struct DialogTexts {
    const char* OpenTitle;
    const char* LookIn; // the toolkit's own label
    const char* RefusalStart;
};

DialogTexts Expected(const LanguageCase& language) {
    if (language.Locale == German.Locale)
        return {"Punkte öffnen", "Suchen in:", "Die Punkte konnten nicht aus "};
    if (language.Locale == Polish.Locale)
        return {"Otwórz punkty", "Szukaj w:", "Nie udało się otworzyć punktów z "};
    return {"Open vertices", "Look in:", "The vertices could not be opened from "};
}

using TranslatedMessages = InLanguage;

TEST_P(TranslatedMessages, TheFileDialogSpeaksTheLanguage) {
    QWidget parent;
    QString title;
    QString lookIn;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        dialog->reject();
    });
    answer.start(5);
    EXPECT_TRUE(StandardVertexFileDialogs().OpenName(parent, {}).isEmpty());
    const DialogTexts expected = Expected(GetParam());
    EXPECT_EQ(title, QString::fromUtf8(expected.OpenTitle));
    EXPECT_EQ(lookIn, QString::fromUtf8(expected.LookIn));
}

TEST_P(TranslatedMessages, ARefusedFileIsExplainedInTheLanguage) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.kurvano"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("50,100\n500,100\n");
    file.close();

    StartedWindow run;
    ASSERT_TRUE(run.active);
    MessageWatcher messages;
    EXPECT_FALSE(run.form.Files().OpenFile(path));
    ASSERT_EQ(messages.Texts().size(), 1);
    const QString text = messages.Texts().first();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(Expected(GetParam()).RefusalStart)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedMessages, ::testing::Values(English, German, Polish),
                         CaseName);

} // namespace
} // namespace kurvano::testing
