/*
 * Reads an embedded Qt resource whole; a failed open gives an empty array.
 */
#include "help/ProgramAssets.h"

#include <QFile>
#include <QString>

namespace kurvano {

QByteArray AuthorPictureJpeg() {
    QFile file(QStringLiteral(":/kurvano/author.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace kurvano
