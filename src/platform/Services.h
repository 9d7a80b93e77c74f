#pragma once

#include <QString>
#include <memory>

class CommonDialog;
class MessageBoxService;
class SettingsStore;
class ProcessStarter;
class FontList;
class Clock;
class PrinterService;
class HelpViewer;
class ProgressService;

// The platform services the program uses, handed to Form1 as one bundle.
struct Services {
    std::shared_ptr<CommonDialog> commonDialog;
    std::shared_ptr<MessageBoxService> messageBox;
    std::shared_ptr<SettingsStore> settings;
    std::shared_ptr<ProcessStarter> processes;
    std::shared_ptr<FontList> fonts;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<PrinterService> printer;
    std::shared_ptr<HelpViewer> help;
    std::shared_ptr<ProgressService> progress;
    // Where unsaved documents are kept against a crash; empty for none.
    QString recoveryFolder;

    // The desktop's own implementations.
    static Services real();
};
