// The edit keys act on what the user changed last: in a spin field, undo and
// redo take back the field's own typing since it took the focus, and the
// vertex set's changes otherwise; paste puts a plain number into the field
// and pastes anything else as vertices; Ctrl+Y redoes.
#include "UndoTestSupport.h"

#include <QClipboard>
#include <string>

namespace kurvano::testing {
namespace {

const QKeySequence CtrlZ(Qt::CTRL | Qt::Key_Z);
const QKeySequence CtrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence CtrlY(Qt::CTRL | Qt::Key_Y);
const QKeySequence CtrlV(Qt::CTRL | Qt::Key_V);

TEST_F(UndoTest, EditKeysInASpinFieldActOnWhatTheUserChangedLast) {
    const std::vector<Vertex> three{{100, 150}, {200, 150}, {300, 150}};
    const std::vector<Vertex> two{{100, 150}, {200, 150}};
    const std::vector<Vertex> pasted{{60, 60}, {250, 100}};
    struct Case {
        const char* what;
        bool removalUndone; // the removal of (300,150) waits to be redone
        bool typed;         // "7" typed into Precision after it took the focus
        QString clipboard;
        std::vector<QKeySequence> keys;
        QString field;
        std::vector<Vertex> vertices;
    };
    const std::vector<Case> cases = {
        {"Ctrl+Z without typing", false, false, {}, {CtrlZ}, "10", three},
        {"Ctrl+Z after typing", false, true, {}, {CtrlZ}, "10", two},
        {"Ctrl+Z twice after typing", false, true, {}, {CtrlZ, CtrlZ}, "10", three},
        {"Ctrl+Shift+Z without typing", true, false, {}, {CtrlShiftZ}, "10", two},
        {"Ctrl+Y without typing", true, false, {}, {CtrlY}, "10", two},
        {"Ctrl+Y after typing, nothing undone in the field", true, true, {}, {CtrlY}, "7", two},
        {"Ctrl+Z, then Ctrl+Y after typing", false, true, {}, {CtrlZ, CtrlY}, "7", two},
        {"Ctrl+Z, then Ctrl+Shift+Z after typing", false, true, {}, {CtrlZ, CtrlShiftZ}, "7", two},
        {"Ctrl+Z, Ctrl+Y, Ctrl+Y after typing", true, true, {}, {CtrlZ, CtrlY, CtrlY}, "7", two},
        {"Ctrl+V with a number", false, false, "3", {CtrlV}, "3", two},
        {"Ctrl+V with a number and its line end", false, false, " 12\n", {CtrlV}, "12", two},
        {"Ctrl+V with vertex text", false, false, "60,60\n250,100\n", {CtrlV}, "10", pasted},
        {"Ctrl+V with vertex text, then Ctrl+Z",
         false,
         false,
         "250,100\n60,60\n",
         {CtrlV, CtrlZ},
         "10",
         two},
    };
    for (const Case& c : cases) {
        UseVertices({{100, 150}, {200, 150}, {300, 150}});
        Ui().Button1->setFocus();
        RightPress({300, 150});
        if (c.removalUndone)
            Undo();
        Ui().SpinEdit2->setFocus();
        Ui().SpinEdit2->selectAll();
        if (c.typed)
            Press(Qt::Key_7);
        QGuiApplication::clipboard()->setText(c.clipboard);
        for (const QKeySequence& keys : c.keys)
            Redo(keys); // sends the keys to the focused control
        EXPECT_EQ(Ui().SpinEdit2->text(), c.field) << c.what;
        EXPECT_EQ(LiveVertices(Plot()), c.vertices) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), Ui().SpinEdit2) << c.what;
        Ui().SpinEdit2->SetValue(10);
    }
}

// The field's typing counts from the moment it took the focus: typing in
// Points, then a drag on the plot (which leaves the focus where it is), then
// Ctrl+Z undoes the drag once the field has been left and entered again.
TEST_F(UndoTest, TypingBeforeTheFieldTookTheFocusIsNoMatter) {
    UseVertices({{100, 150}, {200, 150}, {300, 150}});
    Ui().SpinEdit1->setFocus();
    Ui().SpinEdit1->selectAll();
    Press(Qt::Key_4);
    Ui().Button1->setFocus();
    Ui().SpinEdit1->setFocus();
    LeftPress({200, 150});
    LeftDragTo({200, 100});
    LeftRelease({200, 100});
    Undo();
    EXPECT_EQ(LiveVertices(Plot()), (std::vector<Vertex>{{100, 150}, {200, 150}, {300, 150}}));
    EXPECT_EQ(Ui().SpinEdit1->text(), QStringLiteral("3"));
}

} // namespace
} // namespace kurvano::testing
