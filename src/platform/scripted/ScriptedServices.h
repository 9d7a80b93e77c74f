/*
 * Gathers one test twin of each platform service as a typed member and packages them with
 * services() as the Services bundle the program takes. Because the bundle holds the same shared
 * objects, whatever the program does through it can be checked or scripted through the members
 * here.
 */
#pragma once

#include "platform/Services.h"
#include "platform/scripted/FixedClock.h"
#include "platform/scripted/FixedFontList.h"
#include "platform/scripted/MemorySettingsStore.h"
#include "platform/scripted/PdfPrinterService.h"
#include "platform/scripted/RecordingHelpViewer.h"
#include "platform/scripted/RecordingProcessStarter.h"
#include "platform/scripted/ScriptedCommonDialog.h"
#include "platform/scripted/ScriptedMessageBox.h"
#include "platform/scripted/ScriptedProgress.h"

// Every platform service as a test twin, each reachable by its own type; the
// common dialog hands help shows on to the recording help viewer.
struct ScriptedServices {
    // help is declared before commonDialog, and members are built in declaration order, so the
    // viewer already exists when the dialog is made and handed it.
    std::shared_ptr<RecordingHelpViewer> help = std::make_shared<RecordingHelpViewer>();
    std::shared_ptr<ScriptedCommonDialog> commonDialog =
        std::make_shared<ScriptedCommonDialog>(help);
    std::shared_ptr<ScriptedMessageBox> messageBox = std::make_shared<ScriptedMessageBox>();
    std::shared_ptr<MemorySettingsStore> settings = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<RecordingProcessStarter> processes =
        std::make_shared<RecordingProcessStarter>();
    std::shared_ptr<FixedFontList> fonts = std::make_shared<FixedFontList>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    // The default printer writes into a temporary folder it owns, which goes when the last shared
    // pointer to the printer does.
    std::shared_ptr<PdfPrinterService> printer = std::make_shared<PdfPrinterService>();
    std::shared_ptr<ScriptedProgress> progress = std::make_shared<ScriptedProgress>();

    // Empty: no recovery files.
    QString recoveryFolder;

    // The values are given by position, so their order has to follow the field order of Services.
    Services services() const
    {
        return Services{commonDialog, messageBox, settings, processes, fonts,
                        clock,        printer,    help,     progress,  recoveryFolder};
    }
};
