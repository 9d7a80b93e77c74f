/*
 * Picks the help page path, preferring the installed copy and falling back to the source tree's
 * copy only when just that one exists.
 */
#include "app/HelpFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString helpFilePath()
{
    const QString name = QStringLiteral("Kelvara-Help.html");
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/../share/kelvara/") + name);
#ifdef KELVARA_SOURCE_DATA_DIR
    const QString source = QStringLiteral(KELVARA_SOURCE_DATA_DIR "/") + name;
    // The source-tree copy wins only when the installed file is missing and the source file is
    // present.
    if (!QFileInfo(installed).isFile() && QFileInfo(source).isFile())
        return source;
#endif
    return installed;
}
