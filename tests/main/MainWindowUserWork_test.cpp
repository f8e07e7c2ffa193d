// The user's work in the main window: every way out asks before unsaved work
// is lost, a drop never moves the dropped file, Ctrl+S keeps
// the file's comment lines and asks before it overwrites a file that changed
// on disk.
#include "FileTestSupport.h"
#include "main/RecoveryFile.h"
#include "session/VertexFileHead.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace kurvano::testing {
namespace {

// Tests write this text to disk and later compare the file with it byte for byte, so a match shows
// that nothing was written over it.
const std::string ThreeVertices = "100,150\n200,150\n300,150\n";

// ---- Closing ---------------------------------------------------------------

// A logout as the desktop's session asks it, with or without leave to ask
// the user.
struct LogoutRequest final : EndOfSessionRequest {
    // The default lets the test below reset its request with a plain LogoutRequest(), which also
    // sets the count back to 0.
    explicit LogoutRequest(bool allows = true) : interaction(allows) {}
    bool AllowsInteraction() override { return interaction; }
    // Counts the calls instead of setting a flag, so a test can tell one cancelled logout from
    // two.
    void Cancel() override { ++cancelled; }
    bool interaction;
    int cancelled = 0;
};

// Every way out of the window against every state of the set: the question
// comes exactly when the set is unsaved work, and Cancel keeps the window
// and the set as they were.
TEST_F(FileTest, EveryWayOutAsksExactlyWhenThereIsUnsavedWork) {
    // An empty change leaves the set as started or opened. The loop tests the function before
    // calling it, because calling an empty std::function throws.
    struct State {
        const char* what;
        bool opened; // the set came from a file
        std::function<void()> change;
        bool unsaved;
    };
    struct WayOut {
        const char* what;
        std::function<void()> leave;
        bool logout; // the window stays open; the end is what is cancelled
    };
    // Declared ahead of the ways because the logout entry holds a reference to it. The loop
    // assigns a new value to this same object, so the reference stays good and the count starts at
    // 0 for each pair.
    LogoutRequest logout;
    // Looks up the last vertex of the table when it is called, so it works on the start-up set as
    // well as on an opened file. With ThreeVertices it presses at (300, 150) and leaves two
    // vertices.
    const auto removeOne = [this] {
        RightPress(QPointF(LiveVertices(Plot()).back().X, LiveVertices(Plot()).back().Y));
    };
    // The set has no file yet, so the name must be in place before Ctrl+S, which asks for one.
    const auto saveNow = [this, removeOne] {
        removeOne();
        saveName = Path("saved.kurvano");
        Press(Qt::Key_S, Qt::ControlModifier);
    };
    const std::vector<State> states = {
        {"the start-up set, unchanged", false, {}, false},
        {"a set made by hand", false, removeOne, true},
        {"a set made by hand and undone", false,
         [this, removeOne] {
             // The undo brings the set back to its starting point, so it no longer counts as
             // unsaved work although a change was made and can be redone.
             removeOne();
             Undo();
         },
         false},
        {"opened, unchanged", true, {}, false},
        {"opened, then changed", true, removeOne, true},
        {"made by hand, just saved", false, saveNow, false},
    };
    // The entries reach the window through Form1() and Press() at the time of the call, so they
    // act on the window of the current round. Six states and five ways make 30 rounds.
    const std::vector<WayOut> ways = {
        {"Esc", [this] { Press(Qt::Key_Escape); }, false},
        {"Exit", [this] { Press(Qt::Key_X, Qt::AltModifier); }, false},
        {"the close box", [this] { Form1().close(); }, false},
        {"Ctrl+Q", [this] { Press(Qt::Key_Q, Qt::ControlModifier); }, false},
        {"a logout", [this, &logout] { EXPECT_FALSE(Form1().AnswerEndOfSession(logout)); }, true},
    };
    for (const State& state : states) {
        for (const WayOut& way : ways) {
            const std::string what = std::string(state.what) + ", " + way.what;
            // A way out may have closed the window of the round before, and its set was changed,
            // so each pair starts afresh.
            Restart();
            // Written even when the state does not open it, so the check at the end of the round
            // can read it in every case.
            const QString path = Write("close.kurvano", ThreeVertices);
            if (state.opened) {
                openName = path;
                Press(Qt::Key_O, Qt::ControlModifier);
            }
            if (state.change)
                state.change();
            // Checked before leaving, so a wrong idea of what is unsaved shows up apart from a
            // question wrongly asked.
            EXPECT_EQ(Form1().Session().HasUnsavedWork(), state.unsaved) << what;
            const std::vector<Vertex> shown = LiveVertices(Plot());
            unsavedAnswer = UnsavedChangesAnswer::Cancel;
            // Reset after the change, so that what opening or saving asked is not counted against
            // the way out.
            unsavedAsked = 0;
            // An empty name is the expected value for a set without a file, so the start value has
            // to be something else to show that a question really came.
            asked = QStringLiteral("(nothing asked)");
            logout = LogoutRequest();
            way.leave();

            EXPECT_EQ(unsavedAsked, state.unsaved ? 1 : 0) << what;
            if (state.unsaved) {
                EXPECT_EQ(asked, state.opened ? path : QString())
                    << what << ": the question names the file, if any";
            }
            // A logout leaves the window open whatever the state. For example, "opened, unchanged"
            // closes by Esc but stays visible after a logout.
            const bool kept = way.logout || state.unsaved;
            EXPECT_EQ(Form1().isVisible(), kept) << what;
            EXPECT_EQ(logout.cancelled, way.logout && state.unsaved ? 1 : 0) << what;
            EXPECT_EQ(LiveVertices(Plot()), shown) << what << ": the set stays as it was";
            EXPECT_EQ(Read(path), ThreeVertices) << what;
        }
    }
}

// What each answer to the question does at the close.
TEST_F(FileTest, TheAnswersToTheQuestionSaveDiscardOrKeepTheWindow) {
    // For an opened set, written means that the file's text changed; for a set never saved, it
    // means that the file came into being.
    struct Case {
        const char* what;
        bool opened;
        UnsavedChangesAnswer answer;
        const char* saveAs; // the name the Save As dialog gives, or null for Cancel
        bool closes;
        int saveAsAsked;
        bool written;
    };
    const std::vector<Case> cases = {
        {"opened, Save", true, UnsavedChangesAnswer::Save, nullptr, true, 0, true},
        {"opened, Discard", true, UnsavedChangesAnswer::Discard, nullptr, true, 0, false},
        {"never saved, Save asks for a file", false, UnsavedChangesAnswer::Save, "new.kurvano",
         true, 1, true},
        {"never saved, Save As cancelled", false, UnsavedChangesAnswer::Save, nullptr, false, 1,
         false},
        {"never saved, Discard", false, UnsavedChangesAnswer::Discard, nullptr, true, 0, false},
    };
    for (const Case& c : cases) {
        Restart();
        // When no name is given, path points to never.kurvano, which nothing creates, so its
        // absence shows that no file was written there.
        const QString path = c.opened ? Write("close.kurvano", ThreeVertices)
                                      : Path(c.saveAs != nullptr ? c.saveAs : "never.kurvano");
        if (c.opened) {
            openName = path;
            Press(Qt::Key_O, Qt::ControlModifier);
        }
        // Without this removal the set would not be unsaved work, and Esc would close the window
        // with no question.
        RightPress(QPointF(LiveVertices(Plot()).back().X, LiveVertices(Plot()).back().Y));
        const std::vector<Vertex> shown = LiveVertices(Plot());
        // An empty name stands for a cancelled Save As dialog.
        saveName = c.saveAs != nullptr ? path : QString();
        saveAsked = 0;
        unsavedAnswer = c.answer;
        unsavedAsked = 0;
        Press(Qt::Key_Escape);

        EXPECT_EQ(unsavedAsked, 1) << c.what;
        EXPECT_EQ(saveAsked, c.saveAsAsked) << c.what;
        EXPECT_EQ(Form1().isVisible(), !c.closes) << c.what;
        EXPECT_EQ(LiveVertices(Plot()), shown) << c.what;
        if (c.opened) {
            // Both sides are truth values: Save leaves two of the three vertices in the file, so
            // its text differs, while Discard must leave it equal.
            EXPECT_EQ(Read(path) != ThreeVertices, c.written) << c.what;
        } else {
            EXPECT_EQ(QFile::exists(path), c.written) << c.what;
        }
    }
}

// A logout that may ask nobody leaves unsaved work to be kept for the next
// start, and cancels nothing.
TEST_F(FileTest, ALogoutThatMayAskNobodyLeavesTheWorkToBeKept) {
    LogoutRequest silent(false);
    // The start-up set is not unsaved work, so the answer is false even though nobody may be
    // asked.
    EXPECT_FALSE(Form1().AnswerEndOfSession(silent)) << "nothing to keep at the start";
    RightPress(QPointF(LiveVertices(Plot()).back().X, LiveVertices(Plot()).back().Y));
    // The same request now gives true, which tells the caller that there is work to keep. The
    // checks below show that this happens with no question, no cancelled logout and the window
    // still open.
    EXPECT_TRUE(Form1().AnswerEndOfSession(silent));
    EXPECT_EQ(unsavedAsked, 0);
    EXPECT_EQ(silent.cancelled, 0);
    EXPECT_TRUE(Form1().isVisible());
}

// A Save at the close that ends without writing keeps the program running.
TEST_F(FileTest, ASaveAtTheCloseThatIsCancelledKeepsTheWindow) {
    const QString path = Write("first.kurvano", ThreeVertices);
    openName = path;
    Press(Qt::Key_O, Qt::ControlModifier);
    RightPress({300, 150});
    // Changes the file behind the window's back, so that the Save chosen at the close runs into a
    // second question, whether to overwrite.
    Write("first.kurvano", "50,50\n");
    unsavedAnswer = UnsavedChangesAnswer::Save;
    // False is the answer that does not overwrite. The save then ends without writing, and the
    // close has to be given up with it, or the removal would be lost.
    overwriteAnswer = false;
    Press(Qt::Key_Escape);
    EXPECT_EQ(unsavedAsked, 1);
    EXPECT_EQ(overwriteAsked, 1) << "the file changed on disk meanwhile";
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_EQ(Read(path), "50,50\n");
}

// ---- Message boxes ---------------------------------------------------------

// Answers every message box as soon as it is shown modally, with its escape
// button (Cancel, Ok, Later), and records its title and text.
class MessageTitles {
public:
    // A modal box runs its own event loop, in which this timer still fires; that is how the box
    // gets answered while the code that opened it waits. The object must therefore exist before
    // the box is opened.
    MessageTitles() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer may fire while the box is already the active modal widget but not yet on
            // screen; it is then left for a later tick.
            if (box == nullptr || !box->isVisible())
                return;
            // Recorded before the click, because the click ends the box and it may be gone
            // afterwards.
            shown.push_back({box->windowTitle(), box->text()});
            // A box without an escape button is rejected instead, so that it cannot hold up the
            // test.
            if (QAbstractButton* escape = box->escapeButton())
                escape->click();
            else
                box->reject();
        });
        timer_.start(5);
    }
    struct Box {
        QString Title;
        QString Text;
    };
    // Declared before the timer and so destroyed after it: the timer's handler never finds this
    // list gone.
    std::vector<Box> shown;

private:
    QTimer timer_;
};

// Every message box of the main window, as the program itself asks and
// tells: each is titled with the program's title.
TEST_F(FileTest, EveryMessageBoxOfTheWindowIsTitledWithTheProgram) {
    // Each show function has to lead to exactly one box, and says is a piece of the text that
    // tells which box it was.
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* says; // a part of the text
    };
    const QString opened = Write("opened.kurvano", ThreeVertices);
    // The second line is not a vertex, so opening the file is refused.
    const QString broken = Write("broken.kurvano", "100,150\nnot a vertex\n");
    const auto removeOne = [this] {
        RightPress(QPointF(LiveVertices(Plot()).back().X, LiveVertices(Plot()).back().Y));
    };
    const std::vector<Case> cases = {
        {"unsaved work, never saved",
         [&] {
             removeOne();
             Press(Qt::Key_Escape);
         },
         "The vertices have not been saved."},
        {"unsaved work of a file",
         [&] {
             openName = opened;
             Press(Qt::Key_O, Qt::ControlModifier);
             removeOne();
             Press(Qt::Key_Q, Qt::ControlModifier);
         },
         "The vertices differ from"},
        {"the file changed on disk",
         [&] {
             // The set itself is unchanged here; the different text on disk is enough to bring up
             // the question. This case rewrites opened.kurvano, so a case placed after it cannot
             // count on finding ThreeVertices there.
             openName = opened;
             Press(Qt::Key_O, Qt::ControlModifier);
             Write("opened.kurvano", "50,50\n");
             Press(Qt::Key_S, Qt::ControlModifier);
         },
         "has changed on disk"},
        {"a file refused",
         [&] {
             openName = broken;
             Press(Qt::Key_O, Qt::ControlModifier);
         },
         "The vertices could not be opened"},
        {"a save that fails",
         [&] {
             // The folder does not exist, so the file cannot be created and the save fails.
             saveName = dir.filePath(QStringLiteral("no such folder/set.kurvano"));
             Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "The vertices could not be saved"},
        {"work left behind", [&] { AskToRestore(Form1()); },
         "Restore the vertex set you were editing?"},
    };
    for (const Case& c : cases) {
        Restart();
        // Puts the real message boxes in place of the test's prepared answers. It comes after
        // Restart() because the setting belongs to the window of this round.
        Form1().Files().SetQuestions(StandardVertexFileQuestions());
        MessageTitles boxes;
        c.show();
        // Runs the events still waiting, so a box that opens after the key press has returned is
        // counted too.
        QApplication::processEvents();
        // An ASSERT, since the lines below read the first entry and must not run on an empty list.
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].Title, QStringLiteral("Kurvano!")) << c.what;
        EXPECT_TRUE(boxes.shown[0].Text.contains(QString::fromLatin1(c.says)))
            << c.what << ": " << boxes.shown[0].Text.toStdString();
        EXPECT_TRUE(Form1().isVisible()) << c.what << ": the answer keeps the window";
    }
}

// ---- Drops -----------------------------------------------------------------

TEST_F(FileTest, ADropIsTakenAsACopyAndLeavesTheFile) {
    const QString path = Write("drop.kurvano", "60,60\n340,220\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(200, 100);

    // Shift makes Qt propose a move among the offered actions. The ASSERT that follows makes sure
    // of this, as otherwise the change to a copy would prove nothing.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton,
                          Qt::ShiftModifier);
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction) << "the source proposes a move";
    QApplication::sendEvent(&Form1(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    // The source learns from this action what became of its data; after a move it may delete the
    // file, so the window has to answer with a copy.
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::ShiftModifier);
    ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&Form1(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    // Lets work queued by the drop finish before the set is looked at.
    QApplication::processEvents();
    ExpectShown({{60, 60}, {340, 220}}, "dropped");
    EXPECT_EQ(Read(path), "60,60\n340,220\n") << "the file is where it was";

    // A source that can only move its file gets no drop.
    QDropEvent moveOnly(at, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Form1(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
    QApplication::processEvents();
    // The one step is the accepted drop; the refused one must add none.
    EXPECT_EQ(Steps(), 1);
}

// ---- Saving back -----------------------------------------------------------

TEST(LeadingComments, KeepsTheCommentLinesBeforeTheFirstVertex) {
    struct Case {
        const char* text;
        const char* head;
    };
    // The cases fix these rules: CR LF becomes LF, blank lines before or between comments stay,
    // blank lines after the last comment go, and a last comment without a line end gets one. A
    // comment on or after a vertex line is not part of the head.
    const std::vector<Case> cases = {
        {"50,100\n# later\n", ""},
        {"# one\n50,100\n", "# one\n"},
        {"# one\r\n\r\n  # two, indented\r\n50,100\r\n", "# one\n\n  # two, indented\n"},
        {"# one\n\n\n50,100\n", "# one\n"},
        {"\n# after a blank line\n50,100", "\n# after a blank line\n"},
        {"# only comments", "# only comments\n"},
        {"", ""},
        {"50,100 # a comment after a vertex\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingComments(c.text), c.head) << c.text;
}

TEST_F(FileTest, CtrlSWritesTheCommentLinesOfTheOpenedFileBack) {
    // The text mixes both kinds of line end and puts a comment behind the vertex that is removed
    // below, which therefore goes with it.
    const QString path = Write("arch.kurvano", "# An arch for the lesson\r\n# by hand\n\n"
                                               "100,150\n200,150 # the top\n300,150\n");
    openName = path;
    Press(Qt::Key_O, Qt::ControlModifier);
    RightPress({200, 150});
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAsked, 0);
    // The head comes back with plain LF and without the blank line that stood before the first
    // vertex.
    EXPECT_EQ(Read(path), "# An arch for the lesson\n# by hand\n100,150\n300,150\n");

    // Saved again to a new file, the comments go along; the change on disk
    // of the old file is no matter then.
    saveName = Path("copy.kurvano");
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Read(saveName), "# An arch for the lesson\n# by hand\n100,150\n300,150\n");
    EXPECT_EQ(overwriteAsked, 0);
}

TEST_F(FileTest, CtrlSAsksBeforeItOverwritesAFileChangedOnDisk) {
    const QString path = Write("shared.kurvano", ThreeVertices);
    openName = path;
    Press(Qt::Key_O, Qt::ControlModifier);
    RightPress({300, 150});
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 0) << "unchanged on disk: saved without a question";
    // Kept for the comparison further down; at this point the file holds the vertices at 100 and
    // 200.
    const std::string ours = Read(path);

    // Another program writes the file; Cancel keeps its text.
    Write("shared.kurvano", "50,50\n");
    // Leaves one vertex, (100, 150), so the text saved later differs from the one kept in ours.
    RightPress({200, 150});
    overwriteAnswer = false;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 1);
    EXPECT_EQ(asked, path);
    // After the refusal the other program's text is untouched, and the window still holds its own
    // set, which the next Ctrl+S can write.
    EXPECT_EQ(Read(path), "50,50\n");

    overwriteAnswer = true;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 2);
    // The opened file had no comment lines, so the program's own heading stands at the top. The
    // other program's vertex is gone: the save replaces the file and does not merge.
    EXPECT_EQ(Read(path), "# Kurvano! vertex set: one X,Y a line\n100,150\n");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 2) << "what this program wrote is no change on disk";
    EXPECT_NE(ours, Read(path));

    // Lines added at the end are a change as well.
    Write("shared.kurvano", Read(path) + "# a note\n");
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 3);
}

// The toolkit's message boxes behind the questions, answered by a timer that
// clicks the button of the given text: the buttons offered and the answer
// each gives.
TEST(VertexFileQuestions, OfferTheStandardButtonsAndTellWhichWasClicked) {
    // Declared before the timer, as are the variables its handler uses by reference, so they
    // outlive it.
    QWidget parent;
    QStringList offered;
    QString click;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // The timer may fire more than once for a box, so the list is built anew each time and
        // holds the buttons of one box.
        offered.clear();
        QAbstractButton* wanted = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            // Qt marks a button's shortcut letter with an ampersand, which has to go before the
            // text is compared: "&Save" becomes "Save".
            offered << button->text().remove(QLatin1Char('&'));
            if (offered.back() == click)
                wanted = button;
        }
        // The box ends by this click alone, so the wanted text must match one of its buttons;
        // until then the question does not return.
        if (wanted != nullptr)
            wanted->click();
    });
    answer.start(5);
    const VertexFileQuestions questions = StandardVertexFileQuestions();
    const QString file = QStringLiteral("/tmp/set.kurvano");

    const std::pair<const char*, UnsavedChangesAnswer> unsaved[] = {
        {"Save", UnsavedChangesAnswer::Save},
        {"Discard", UnsavedChangesAnswer::Discard},
        {"Cancel", UnsavedChangesAnswer::Cancel},
    };
    for (const auto& [button, expected] : unsaved) {
        // Set before the question is asked, because the call below blocks until the timer has
        // clicked.
        click = QString::fromLatin1(button);
        EXPECT_EQ(questions.UnsavedChanges(parent, file), expected) << button;
        // The order of the buttons depends on the platform, so the texts are sorted before the
        // comparison.
        offered.sort();
        EXPECT_EQ(offered, (QStringList{"Cancel", "Discard", "Save"})) << button;
    }
    // Here the answer is a plain bool: true for Overwrite, false for Cancel.
    for (const bool overwrite : {true, false}) {
        click = QString::fromLatin1(overwrite ? "Overwrite" : "Cancel");
        EXPECT_EQ(questions.OverwriteChanged(parent, file), overwrite);
        offered.sort();
        EXPECT_EQ(offered, (QStringList{"Cancel", "Overwrite"}));
    }
}

} // namespace
} // namespace kurvano::testing
