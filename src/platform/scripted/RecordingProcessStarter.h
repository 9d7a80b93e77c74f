#pragma once

#include "platform/ProcessStarter.h"

#include <vector>

// Records the programs and addresses it is asked to open and reports a set result.
class RecordingProcessStarter : public ProcessStarter
{
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        starts.push_back({program, arguments});
        return result;
    }

    bool openUrl(const QUrl &url) override
    {
        urls.push_back(url);
        return result;
    }

    bool result = true;
    std::vector<Start> starts;
    std::vector<QUrl> urls;
};
