#pragma once

#include "platform/HelpViewer.h"

#include <QStringList>

// Records the help files it is asked to show and reports a set result.
class RecordingHelpViewer : public HelpViewer
{
public:
    bool showContents(const QString &helpFile) override
    {
        shown << helpFile;
        return result;
    }

    bool result = true;
    QStringList shown;
};
