#include "app/Form1.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Every caption is Japanese, so the toolkit's own buttons (Yes, No,
    // Cancel, the file dialog) are too, whatever the desktop's language.
    QTranslator toolkitJapanese;
    if (toolkitJapanese.load(QStringLiteral("qtbase_ja"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&toolkitJapanese);

    Form1 form;
    form.showMaximized();
    // "kelvara FILE" opens FILE after the start-up New, as Open would, over
    // the shown window so that a message about the file has its owner.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        form.openFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    return app.exec();
}
