/*
 * Maps exercise picture names to the SVG files of the :/images resource folder without regard to
 * letter case, and names the fallback picture.
 */
#include "fitness/ExercisePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace exercisepictures {

namespace {

const QString folder = QStringLiteral(":/images");

// Lower-case base name to resource path, read once.
const QHash<QString, QString>& pictures()
{
    // Built on the first call only; files whose base names differ only in case share one key, and
    // the last one inserted wins.
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> map;
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.svg")}, QDir::Files);
        for (const QFileInfo& file : files)
            map.insert(file.completeBaseName().toLower(), file.filePath());
        return map;
    }();
    return all;
}

} // namespace

QString find(const QString& name)
{
    const QString key = name.trimmed().toLower();
    if (key.isEmpty())
        return {};
    return pictures().value(key);
}

QString noPicture()
{
    return folder + QStringLiteral("/nopic.svg");
}

} // namespace exercisepictures
