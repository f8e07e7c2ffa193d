// The user's work in the main window: closing asks before a set that differs
// from its file is lost, a drop never moves the dropped file, Ctrl+S keeps
// the file's comment lines and asks before it overwrites a file that changed
// on disk.
#include "FileTestSupport.h"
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

const std::string ThreeVertices = "100,150\n200,150\n300,150\n";

// ---- Closing ---------------------------------------------------------------

TEST_F(FileTest, ClosingAsksOnlyWhenTheSetDiffersFromItsFile) {
    struct Case {
        const char* what;
        bool opened; // the set came from a file
        std::function<void()> change;
        std::function<void()> close;
        UnsavedChangesAnswer answer;
        bool asks;
        bool closes;
    };
    const auto removeOne = [this] { RightPress({300, 150}); };
    const auto removeAndUndo = [this] {
        RightPress({300, 150});
        Undo();
    };
    const auto esc = [this] { Press(Qt::Key_Escape); };
    const auto exitButton = [this] { Press(Qt::Key_X, Qt::AltModifier); };
    const auto closeBox = [this] { Form1().close(); };
    const std::vector<Case> cases = {
        {"never a file, changed", false, removeOne, esc, UnsavedChangesAnswer::Cancel, false, true},
        {"opened, unchanged", true, {}, esc, UnsavedChangesAnswer::Cancel, false, true},
        {"opened, changed and undone", true, removeAndUndo, esc, UnsavedChangesAnswer::Cancel,
         false, true},
        {"opened, changed, Cancel on Esc", true, removeOne, esc, UnsavedChangesAnswer::Cancel, true,
         false},
        {"opened, changed, Cancel on Exit", true, removeOne, exitButton,
         UnsavedChangesAnswer::Cancel, true, false},
        {"opened, changed, Discard at the close box", true, removeOne, closeBox,
         UnsavedChangesAnswer::Discard, true, true},
        {"opened, changed, Save on Esc", true, removeOne, esc, UnsavedChangesAnswer::Save, true,
         true},
    };
    for (const Case& c : cases) {
        Restart();
        const QString path = Write("close.kurvano", ThreeVertices);
        if (c.opened) {
            openName = path;
            Press(Qt::Key_O, Qt::ControlModifier);
        } else {
            UseVertices({{100, 150}, {200, 150}, {300, 150}});
        }
        if (c.change)
            c.change();
        const std::vector<Vertex> shown = LiveVertices(Plot());
        unsavedAnswer = c.answer;
        unsavedAsked = 0;
        c.close();

        EXPECT_EQ(unsavedAsked, c.asks ? 1 : 0) << c.what;
        if (c.asks) {
            EXPECT_EQ(asked, path) << c.what << ": the question names the file";
        }
        EXPECT_EQ(Form1().isVisible(), !c.closes) << c.what;
        EXPECT_EQ(LiveVertices(Plot()), shown) << c.what << ": the set stays as it was";
        const bool saved = c.answer == UnsavedChangesAnswer::Save && c.asks;
        EXPECT_EQ(Read(path), saved ? std::string("# Kurvano! vertex set: one X,Y a line\n"
                                                  "100,150\n200,150\n")
                                    : ThreeVertices)
            << c.what;
    }
}

// A Save at the close that ends without writing keeps the program running.
TEST_F(FileTest, ASaveAtTheCloseThatIsCancelledKeepsTheWindow) {
    const QString path = Write("first.kurvano", ThreeVertices);
    openName = path;
    Press(Qt::Key_O, Qt::ControlModifier);
    RightPress({300, 150});
    Write("first.kurvano", "50,50\n");
    unsavedAnswer = UnsavedChangesAnswer::Save;
    overwriteAnswer = false;
    Press(Qt::Key_Escape);
    EXPECT_EQ(unsavedAsked, 1);
    EXPECT_EQ(overwriteAsked, 1) << "the file changed on disk meanwhile";
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_EQ(Read(path), "50,50\n");
}

// ---- Drops -----------------------------------------------------------------

TEST_F(FileTest, ADropIsTakenAsACopyAndLeavesTheFile) {
    const QString path = Write("drop.kurvano", "60,60\n340,220\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(200, 100);

    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton,
                          Qt::ShiftModifier);
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction) << "the source proposes a move";
    QApplication::sendEvent(&Form1(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::ShiftModifier);
    ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&Form1(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QApplication::processEvents();
    ExpectShown({{60, 60}, {340, 220}}, "dropped");
    EXPECT_EQ(Read(path), "60,60\n340,220\n") << "the file is where it was";

    // A source that can only move its file gets no drop.
    QDropEvent moveOnly(at, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Form1(), &moveOnly);
    EXPECT_FALSE(moveOnly.isAccepted());
    QApplication::processEvents();
    EXPECT_EQ(Steps(), 1);
}

// ---- Saving back -----------------------------------------------------------

TEST(LeadingComments, KeepsTheCommentLinesBeforeTheFirstVertex) {
    struct Case {
        const char* text;
        const char* head;
    };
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
    const QString path = Write("arch.kurvano", "# An arch for the lesson\r\n# by hand\n\n"
                                               "100,150\n200,150 # the top\n300,150\n");
    openName = path;
    Press(Qt::Key_O, Qt::ControlModifier);
    RightPress({200, 150});
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveAsked, 0);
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
    const std::string ours = Read(path);

    // Another program writes the file; Cancel keeps its text.
    Write("shared.kurvano", "50,50\n");
    RightPress({200, 150});
    overwriteAnswer = false;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 1);
    EXPECT_EQ(asked, path);
    EXPECT_EQ(Read(path), "50,50\n");

    overwriteAnswer = true;
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(overwriteAsked, 2);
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
    QWidget parent;
    QStringList offered;
    QString click;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        offered.clear();
        QAbstractButton* wanted = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            offered << button->text().remove(QLatin1Char('&'));
            if (offered.back() == click)
                wanted = button;
        }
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
        click = QString::fromLatin1(button);
        EXPECT_EQ(questions.UnsavedChanges(parent, file), expected) << button;
        offered.sort();
        EXPECT_EQ(offered, (QStringList{"Cancel", "Discard", "Save"})) << button;
    }
    for (const bool overwrite : {true, false}) {
        click = QString::fromLatin1(overwrite ? "Overwrite" : "Cancel");
        EXPECT_EQ(questions.OverwriteChanged(parent, file), overwrite);
        offered.sort();
        EXPECT_EQ(offered, (QStringList{"Cancel", "Overwrite"}));
    }
}

} // namespace
} // namespace kurvano::testing
