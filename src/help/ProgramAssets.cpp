#include "help/ProgramAssets.h"

#include <QApplication>
#include <QFile>

// The resources live in a static library: name their initialiser so that the
// linker keeps them (Q_INIT_RESOURCE must be used outside any namespace).
static void EnsureProgramResources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(kurvano);
        return true;
    }();
    (void)done;
}

namespace kurvano {

QPixmap ProgramIconPixmap() {
    EnsureProgramResources();
    return QPixmap(QStringLiteral(":/kurvano/icon-32.png"));
}

QIcon ProgramIcon() {
    return QIcon(ProgramIconPixmap());
}

void InstallProgramIcon() {
    QApplication::setWindowIcon(ProgramIcon());
}

QByteArray AuthorPictureJpeg() {
    EnsureProgramResources();
    QFile file(QStringLiteral(":/kurvano/author.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kurvano
