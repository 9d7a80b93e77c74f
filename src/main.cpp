#include "app/Form1.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Form1 form;
    form.showMaximized();
    // "kelvara FILE" opens FILE after the start-up New, as Open would, over
    // the shown window so that a message about the file has its owner.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        form.openFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    return app.exec();
}
