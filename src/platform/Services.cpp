/*
 * Builds the desktop bundle of platform services: one shared instance of each Qt-backed
 * implementation, plus the folder for crash recovery files.
 */
#include "platform/Services.h"

#include "platform/HelpWindow.h"
#include "platform/QtCommonDialog.h"
#include "platform/QtFontList.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPrinterService.h"
#include "platform/QtProcessStarter.h"
#include "platform/QtProgressService.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemClock.h"

#include <QStandardPaths>

Services Services::real()
{
    // The help viewer is made first and shared, so that help asked for through the common dialog
    // and help shown through the bundle's own help member reach the same viewer.
    auto help = std::make_shared<HelpWindowViewer>();
    return Services{
        .commonDialog = std::make_shared<QtCommonDialog>(help),
        .messageBox = std::make_shared<QtMessageBox>(),
        .settings = std::make_shared<QtSettingsStore>(),
        .processes = std::make_shared<QtProcessStarter>(),
        .fonts = std::make_shared<QtFontList>(),
        .clock = std::make_shared<SystemClock>(),
        .printer = std::make_shared<QtPrinterService>(),
        .help = help,
        .progress = std::make_shared<QtProgressService>(),
        .recoveryFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                          QStringLiteral("/recovery"),
    };
}
