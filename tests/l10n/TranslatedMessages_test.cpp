// What the windows ask and refuse, in every language: the file dialog with
// its title and the toolkit's own labels, and the message of a refused file.

#include "l10n/LanguageCases.h"
#include "main/MainWindowTestSupport.h"
#include "main/VertexFileActions.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace kurvano::testing {
namespace {

// Brings up the real file dialog and message boxes in each language, reads their texts and
// dismisses them. The dialog calls block until they are answered, so a QTimer started beforehand
// ticks inside their event loop, copies the texts into local variables and cancels; only then does
// the test compare. The refused file goes through a whole window instead, with MessageWatcher
// collecting what is shown. Expected and ExpectedQuestions hold the wording for each language.
struct DialogTexts {
    const char* OpenTitle;
    const char* LookIn; // the toolkit's own label
    const char* RefusalStart;
};

// Whatever is neither German nor Polish gets the English texts, so a further language needs its
// own branch here and in ExpectedQuestions.
DialogTexts Expected(const LanguageCase& language) {
    if (language == German)
        return {"Punkte öffnen", "Suchen in:", "Die Punkte konnten nicht aus "};
    if (language == Polish)
        return {"Otwórz punkty", "Szukaj w:", "Nie udało się otworzyć punktów z "};
    return {"Open vertices", "Look in:", "The vertices could not be opened from "};
}

using TranslatedMessages = InLanguage;

TEST_P(TranslatedMessages, TheFileDialogSpeaksTheLanguage) {
    QWidget parent;
    QString title;
    QString lookIn;
    // Declared after the strings its handler writes to, so it is destroyed before them.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up yet at this tick; the timer repeats, so the next one looks
        // again.
        if (dialog == nullptr)
            return;
        title = dialog->windowTitle();
        // lookInLabel is the name of the label inside Qt's own dialog. A dialog of the desktop has
        // no such child, and lookIn would then stay empty and fail the comparison.
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
            lookIn = label->text();
        // Ends the blocking OpenName call, which then returns an empty name.
        dialog->reject();
    });
    // Must be started before OpenName, as nothing after that call runs until the dialog is closed.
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
    // Closing writes the buffered text to the disk before the window reads the file.
    file.close();

    StartedWindow run;
    ASSERT_TRUE(run.active);
    // Has to exist before OpenFile, which brings up the message.
    MessageWatcher messages;
    EXPECT_FALSE(run.form.Files().OpenFile(path));
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(messages.Texts().size(), 1);
    const QString text = messages.Texts().first();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(Expected(GetParam()).RefusalStart)))
        << text.toStdString();
    // The path must appear in the form of the platform, which may use other separators than Qt
    // does.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
}

struct QuestionTexts {
    const char* UnsavedStart;
    const char* Save;
    const char* Discard;
    const char* Cancel;
    const char* ChangedEnd;
    const char* Overwrite;
};

QuestionTexts ExpectedQuestions(const LanguageCase& language) {
    if (language == German)
        return {"Die Punkte unterscheiden sich von ",
                "Speichern",
                "Verwerfen",
                "Abbrechen",
                "Überschreiben?",
                "Überschreiben"};
    if (language == Polish)
        return {"Punkty różnią się od zapisanych w ",
                "Zapisz",
                "Odrzuć",
                "Anuluj",
                "Zastąpić go?",
                "Zastąp"};
    return {"The vertices differ from ", "Save", "Discard", "Cancel", "Overwrite it?", "Overwrite"};
}

// A button's caption without the accelerator mark a desktop may add.
QString Caption(const QAbstractButton* button) {
    // A missing button gives an empty caption and not a crash. The question test relies on this to
    // show that a standard button is absent.
    return button == nullptr ? QString() : QString(button->text()).remove(QLatin1Char('&'));
}

// The questions before the vertices are lost or a changed file overwritten:
// the program's text and the toolkit's buttons, all in the one language.
TEST_P(TranslatedMessages, TheQuestionsBeforeALossSpeakTheLanguage) {
    QWidget parent;
    QString text;
    QStringList buttons;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        text = box->text();
        // The same handler serves both questions, so the captions of the first must not remain in
        // front of those of the second.
        buttons.clear();
        // The three standard buttons come first in a fixed order, with an empty text for one that
        // is absent, and then the program's own. The first question in English gives "", "",
        // "Cancel", "Save", "Discard".
        for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
            buttons << Caption(box->button(which));
        for (QAbstractButton* button : box->buttons())
            if (box->standardButton(button) == QMessageBox::NoButton) // the program's own
                buttons << Caption(button);
        // Answers with Cancel, which closes the box and lets the blocking question return.
        box->button(QMessageBox::Cancel)->click();
    });
    // Runs on through both questions below, so it isn't started again for the second.
    answer.start(5);
    const QuestionTexts expected = ExpectedQuestions(GetParam());
    const VertexFileQuestions questions = StandardVertexFileQuestions();

    // Returns only after the handler has filled text and buttons, so the checks that follow see
    // this box.
    EXPECT_EQ(questions.UnsavedChanges(parent, QStringLiteral("/tmp/arch.kurvano")),
              UnsavedChangesAnswer::Cancel);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(expected.UnsavedStart))) << text.toStdString();
    // Save and Discard are the program's own buttons, with their letters.
    EXPECT_EQ(buttons,
              (QStringList{QString(), QString(), QString::fromUtf8(expected.Cancel),
                           QString::fromUtf8(expected.Save), QString::fromUtf8(expected.Discard)}));

    // Cancel counts as a no to overwriting. By now text and buttons hold those of the second box.
    EXPECT_FALSE(questions.OverwriteChanged(parent, QStringLiteral("/tmp/arch.kurvano")));
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(expected.ChangedEnd))) << text.toStdString();
    EXPECT_EQ(buttons, (QStringList{QString(), QString(), QString::fromUtf8(expected.Cancel),
                                    QString::fromUtf8(expected.Overwrite)}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedMessages, ::testing::Values(English, German, Polish),
                         CaseName);

} // namespace
} // namespace kurvano::testing
