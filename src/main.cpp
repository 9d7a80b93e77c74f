#include "app/Form1.h"

#include <QApplication>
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
    return app.exec();
}
