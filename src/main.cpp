#include "app/CrashRecovery.h"
#include "app/DocumentWindows.h"
#include "app/Form1.h"
#include "app/TerminationSignals.h"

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
    TerminationSignals terminationSignals;

    // Windows destroy themselves when closed; the program ends with the last.
    auto *form = new Form1;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->showMaximized();
    // Over the shown window, so that the questions have their owner: first
    // the documents a crash left unsaved, then the files given on the
    // command line ("kelvara FILE..."), as files from outside open.
    const int restored = offerRecoveredDocuments(*form);
    QStringList files;
    for (const QString &argument : QApplication::arguments().mid(1))
        files << QFileInfo(argument).absoluteFilePath();
    if (restored == 0)
        openFiles(*form, files);
    else
        for (const QString &file : files)
            form->openNewWindow().openFile(file);
    return app.exec();
}
