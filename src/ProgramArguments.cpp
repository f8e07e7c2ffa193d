/*
 * Turns the command line into a checked ProgramArguments, or into one line naming the argument
 * that is wrong, and builds the help and version texts. The parse reads the options against the
 * ProgramOptions table, which also feeds the help, and stops at the first fault it meets. Help and
 * version are answered before files and option values are looked at, so those need not be valid
 * then.
 */
#include "ProgramArguments.h"

#include "ProgramInfo.h"
#include "io/FileName.h"
#include "io/WebAddress.h"

#include <QCoreApplication>
#include <algorithm>

namespace kurvano {

namespace {

const QString Program = QStringLiteral("kurvano");

// The literals passed in are marked with QT_TRANSLATE_NOOP under this same context; the two must
// agree, or the lookup finds no translation.
QString Tr(const char* text) {
    return QCoreApplication::translate("kurvano::ProgramArguments", text);
}

ProgramArguments Answer(ProgramAction action) {
    ProgramArguments answer;
    answer.Action = action;
    return answer;
}

// Both successful exits of the parse go through here, so that --zoom fit keeps the file too.
ProgramArguments WithFile(ProgramArguments run, const QStringList& files) {
    if (!files.isEmpty())
        run.VertexFile = files.first();
    return run;
}

} // namespace

int LargestZoomThatFits(int wanted, QSize window, QSize room) {
    int zoom = std::max(wanted, MinZoom);
    // Both sides must fit: wanted 4, a 400 x 300 window and a 1366 x 768 room give 1600 (too
    // wide), then 1200 x 900 (too high), then 800 x 600, so 2. At MinZoom the loop ends untested,
    // even if the window is larger than the room.
    while (zoom > MinZoom &&
           (window.width() * zoom > room.width() || window.height() * zoom > room.height()))
        --zoom;
    return zoom;
}

Result<ProgramArguments> ParseProgramArguments(const QStringList& args) {
    QCommandLineParser parser;
    AddOptions(parser, ProgramOptions);
    // The parser skips its first entry as the program's name. Since args comes without one, a name
    // is put in front, or the first real argument would be lost.
    if (!parser.parse(QStringList{Program} + args))
        return FailWith(ParseErrorMessage(parser, args, ProgramOptions, Program));
    if (parser.isSet(QStringLiteral("help")))
        return Answer(ProgramAction::ShowHelp);
    if (parser.isSet(QStringLiteral("version")))
        return Answer(ProgramAction::ShowVersion);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return FailWith(SeeHelp(Tr(QT_TRANSLATE_NOOP("kurvano::ProgramArguments",
                                                     "unexpected argument '%1' after the vertex "
                                                     "file"))
                                    .arg(files[1]),
                                Program));
    }
    ProgramArguments run = Answer(ProgramAction::Run);
    if (parser.isSet(QStringLiteral("web-address"))) {
        run.WebAddress = parser.value(QStringLiteral("web-address"));
        if (!IsWebAddress(run.WebAddress)) {
            return FailWith(SeeHelp(Tr(QT_TRANSLATE_NOOP("kurvano::ProgramArguments",
                                                         "--web-address '%1': give the address "
                                                         "of a web edition, beginning with "
                                                         "https:// or http://"))
                                        .arg(run.WebAddress),
                                    Program));
        }
    }
    run.Classroom = parser.isSet(QStringLiteral("classroom"));
    if (parser.isSet(QStringLiteral("address"))) {
        const QString value = parser.value(QStringLiteral("address"));
        run.ClassroomAddress = QHostAddress(value);
        // Null stands for an --address that was not given, so text that reads as no address must
        // not pass on as null.
        if (run.ClassroomAddress.isNull()) {
            return FailWith(SeeHelp(Tr(QT_TRANSLATE_NOOP("kurvano::ProgramArguments",
                                                         "--address '%1': not an IP address"))
                                        .arg(value),
                                    Program));
        }
    }
    if (parser.isSet(QStringLiteral("port"))) {
        const QString value = parser.value(QStringLiteral("port"));
        bool number = false;
        const uint port = value.toUInt(&number);
        // toUInt accepts a leading plus, so that is refused separately; 0 is refused because it
        // stands for the default port. The upper bound keeps the cast below exact: 65536 would
        // become 0.
        if (!number || port < 1 || port > 65535 || value.startsWith(u'+')) {
            return FailWith(SeeHelp(Tr(QT_TRANSLATE_NOOP("kurvano::ProgramArguments",
                                                         "--port '%1': the port must be a whole "
                                                         "number 1 ... 65535"))
                                        .arg(value),
                                    Program));
        }
        run.ClassroomPort = static_cast<quint16>(port);
    }
    run.WebFolder = parser.value(QStringLiteral("web-folder"));
    if (parser.isSet(QStringLiteral("zoom"))) {
        const QString value = parser.value(QStringLiteral("zoom"));
        if (value == QLatin1String("fit")) {
            // Returns before the digit check, which would read the word as 0 and refuse it.
            run.ZoomToFit = true;
            run.Zoom = MaxZoom;
            return WithFile(run, files);
        }
        // One digit 0-9: no sign, no blanks, nothing else.
        const char16_t c = value.size() == 1 ? value[0].unicode() : u' ';
        // "3" gives 3, while "12", "-1" and an empty value give 0, which is below MinZoom and is
        // refused just as 7 is.
        run.Zoom = c >= u'0' && c <= u'9' ? c - u'0' : 0;
        if (run.Zoom < MinZoom || run.Zoom > MaxZoom) {
            return FailWith(SeeHelp(Tr(QT_TRANSLATE_NOOP("kurvano::ProgramArguments",
                                                         "--zoom '%1': the zoom must be a whole "
                                                         "number 1 ... 4 or fit"))
                                        .arg(value),
                                    Program));
        }
    }
    return WithFile(run, files);
}

QString ProgramHelp() {
    return QCoreApplication::translate(
               "kurvano::ProgramHelp",
               "Usage: kurvano [OPTION]... [FILE]\n"
               "Kurvano! teaches polynomial interpolation: place one to ten vertices on the\n"
               "plot and it draws the one polynomial through them, by Lagrange's formula or\n"
               "by Neville's scheme, redrawn while a vertex is dragged.\n"
               "With FILE, a vertex file (one X,Y a line; '#' starts a comment), the window\n"
               "starts with its vertices in place of the random start-up set.\n"
               "\n") +
           OptionsHelp(ProgramOptions) +
           QCoreApplication::translate(
               "kurvano::ProgramHelp",
               "\n"
               "Qt's own options, such as -platform NAME, apply as well.\n"
               "The keys and mouse gestures: man kurvano, or Help in the window.\n");
}

QString ProgramVersion() {
    return QStringLiteral("kurvano %1\n").arg(QLatin1String(program_info::Version));
}

} // namespace kurvano
