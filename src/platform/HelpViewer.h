#pragma once

#include <QString>

// Shows a help file with the desktop's viewer without waiting for it.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Returns false when the file is missing or no viewer could be started.
    virtual bool showContents(const QString &helpFile) = 0;
};
