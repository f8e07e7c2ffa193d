#pragma once
// "Share with the class": the classroom server and its window, started from
// the main window (or by --classroom) and stopped when the window closes.
// It hears of every finished change of the teacher's set and sends it to
// the followers, and opens a handed-in set through the plot session as one
// undo step.

#include "classroom/ClassroomLimits.h"
#include "classroom/ClassroomWindow.h"

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QWidget;

namespace kurvano {

class ClassroomServer;
class PlotSession;

struct ClassroomOptions {
    QHostAddress Address; // null: the LAN address
    quint16 Port = 0;     // 0: DefaultPort, or any free one when it is taken
    QString WebFolder;    // empty: looked for (ClassroomPlace.h)
};

inline constexpr quint16 DefaultClassroomPort = 8765;

class ClassroomShare final : public QObject {
    Q_OBJECT

public:
    ClassroomShare(PlotSession& session, QWidget* mainWindow, ClassroomOptions options);
    ~ClassroomShare() override;

    // Opens the classroom window and serves; a second call raises the window.
    void Start();
    // The window closed or the program ends: the server stops.
    void Stop();
    bool Serving() const;

    // A finished change on the main window: sent to the followers when the
    // set or method differs from the last one sent.
    void TeacherChanged();

    ClassroomWindow* Window() const { return window_; }

private:
    PlotSession& session_;
    QWidget* mainWindow_;
    ClassroomOptions options_;
    ClassroomLimits limits_;
    std::unique_ptr<ClassroomServer> server_;
    QPointer<ClassroomWindow> window_;
    std::string sent_;
};

} // namespace kurvano
