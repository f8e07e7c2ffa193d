#pragma once
// The command line of kurvano:
//   kurvano [OPTION]... [FILE]
// FILE is a vertex file whose vertices the window starts with.
// Qt's own options (-platform NAME, -style NAME, ...) are the application
// object's: they are left out of the first reading (before the application
// object exists) and taken out by it before the second.

#include "base/Result.h"
#include "io/CommandLine.h"

#include <QHostAddress>
#include <QSize>
#include <QString>
#include <QStringList>

namespace kurvano {

// The options, in the order the help lists them. A new option is one more row
// here and its reading in ParseProgramArguments.
inline constexpr CommandLineOption ProgramOptions[] = {
    {nullptr, "zoom", QT_TRANSLATE_NOOP("kurvano::CommandLine", "N"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "show the whole window N times as large (1 ... 4, or fit)")},
    {nullptr, "web-address", QT_TRANSLATE_NOOP("kurvano::CommandLine", "URL"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "the address of a web edition, for Share's links")},
    {nullptr, "classroom", nullptr,
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "share with the class: serve the page to the room")},
    {nullptr, "address", QT_TRANSLATE_NOOP("kurvano::CommandLine", "IP"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine",
                       "the address to serve the class on (default: the LAN's)")},
    {nullptr, "port", QT_TRANSLATE_NOOP("kurvano::CommandLine", "N"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "the port to serve the class on (1 ... 65535)")},
    {nullptr, "web-folder", QT_TRANSLATE_NOOP("kurvano::CommandLine", "DIR"),
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "the web edition's folder to serve to the class")},
    {"h", "help", nullptr, QT_TRANSLATE_NOOP("kurvano::CommandLine", "show this help and exit")},
    {nullptr, "version", nullptr,
     QT_TRANSLATE_NOOP("kurvano::CommandLine", "show the version and exit")},
};

// The range of --zoom: whole factors, so that every plot pixel becomes N x N.
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 4;

enum class ProgramAction { Run, ShowHelp, ShowVersion };

struct ProgramArguments {
    ProgramAction Action = ProgramAction::Run;
    QString VertexFile;            // for Run: the vertex file to start with, or empty
    int Zoom = MinZoom;            // for Run: the window's scale factor
    bool ZoomToFit = false;        // for Run: --zoom fit, the largest factor the screen holds
    bool Classroom = false;        // for Run: --classroom, share with the class at once
    QHostAddress ClassroomAddress; // --address, null for the network's address
    quint16 ClassroomPort = 0;     // --port, 0 for the default
    QString WebFolder;             // --web-folder, empty to look for one
    QString WebAddress;            // for Run: --web-address, an http or https address, or empty
};

// The largest whole zoom from 1 up to wanted at which a window of this size
// fits in the room the screen has; 1 when none does.
int LargestZoomThatFits(int wanted, QSize window, QSize room);

// Reads the arguments after the program name, without Qt's own options. A
// bad command line fails with one line that names the offending argument.
Result<ProgramArguments> ParseProgramArguments(const QStringList& args);

// The text of --help and of --version.
QString ProgramHelp();
QString ProgramVersion();

} // namespace kurvano
