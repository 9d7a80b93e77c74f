#pragma once

#include "platform/HelpViewer.h"

// Opens a help file with the desktop's viewer for its type.
class DesktopHelpViewer : public HelpViewer
{
public:
    bool showContents(const QString &helpFile) override;
};
