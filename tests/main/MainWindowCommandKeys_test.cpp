// The window's command keys (undo, redo, save, save as, open, copy, paste),
// F1 and the accelerators all take the window's key preview: wherever the
// focus is, one press runs its command once, and a spin field keeps the keys
// that edit its own text.
#include "FileTestSupport.h"

#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <functional>
#include <string>

namespace kurvano::testing {
namespace {

TEST_F(FileTest, EachCommandKeyRunsOnceWhereverTheFocusIs) {
    MessageWatcher messages;
    HelpWatcher helps(run->help);
    QSignalSpy draws(Ui().Button1, &QPushButton::clicked);
    QSignalSpy clipboardChanges(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    // Five vertices, four removals, two of them undone: two more steps can be
    // undone and two redone, so an undo or redo run twice shows.
    const auto prepare = [this] {
        UseVertices({{60, 150}, {140, 150}, {220, 150}, {300, 150}, {380, 150}});
        Ui().Button1->setFocus();
        const int start = Steps();
        for (const QPointF at :
             {QPointF(380, 150), QPointF(300, 150), QPointF(220, 150), QPointF(140, 150)})
            RightPress(at);
        Undo();
        Undo();
        ASSERT_EQ(Steps(), start + 2);
    };
    struct Command {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::function<int()> counter; // goes up by one each time the command runs
    };
    const std::vector<Command> commands = {
        {"undo", Qt::Key_Z, Qt::ControlModifier, [this] { return -Steps(); }},
        {"redo", Qt::Key_Y, Qt::ControlModifier, [this] { return Steps(); }},
        {"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, [this] { return Steps(); }},
        {"save", Qt::Key_S, Qt::ControlModifier, [this] { return saveAsked; }},
        {"save as", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
         [this] { return saveAsked; }},
        {"open", Qt::Key_O, Qt::ControlModifier, [this] { return openAsked; }},
        // A copy of the plot puts its picture on the clipboard.
        {"copy", Qt::Key_C, Qt::ControlModifier,
         [&clipboardChanges] {
             const QMimeData* data = QGuiApplication::clipboard()->mimeData();
             return data != nullptr && data->hasImage() ? int(clipboardChanges.count()) : 0;
         }},
        // The clipboard holds no vertex list: each paste says so.
        {"paste", Qt::Key_V, Qt::ControlModifier,
         [&messages] { return int(messages.Texts().size()); }},
        {"help", Qt::Key_F1, {}, [&helps] { return helps.Showings(); }},
        {"draw", Qt::Key_D, Qt::AltModifier, [&draws] { return int(draws.count()); }},
    };
    struct Place {
        const char* what;
        QWidget* control;
        bool keepsCopy; // Ctrl+C copies the field's own text instead
    };
    const std::vector<Place> places = {
        {"plot", Ui().Image1, false},
        {"Draw vertex", Ui().Button1, false},
        {"Points", Ui().SpinEdit1, true},
    };
    for (const Place& place : places) {
        for (const Command& command : commands) {
            const std::string what = std::string(place.what) + ", " + command.what;
            prepare();
            place.control->setFocus();
            QGuiApplication::clipboard()->setText(QStringLiteral("no vertices"));
            clipboardChanges.clear();
            draws.clear();
            const int before = command.counter();
            Press(command.key, command.mods);
            const bool kept = place.keepsCopy && command.key == Qt::Key_C;
            EXPECT_EQ(command.counter() - before, kept ? 0 : 1) << what;
            EXPECT_EQ(Focus(), place.control) << what;
        }
    }
    EXPECT_EQ(unsavedAsked, 0);
}

} // namespace
} // namespace kurvano::testing
