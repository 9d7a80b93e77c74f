#pragma once

#include "platform/CommonDialog.h"

#include <deque>
#include <memory>
#include <vector>

class HelpViewer;

// A common dialog that answers from a queue instead of asking the user, and
// records every show. An empty queue answers Cancel.
class ScriptedCommonDialog : public CommonDialog
{
public:
    enum class Kind { Open, Save, Folder, Printer, Help };
    // One show, with the settings as they stood when it ran.
    struct Show {
        Kind kind;
        QString DialogTitle;
        QString Filter;
        int FilterIndex;
        QString InitDir;
        QString FileName;
        bool CancelError;
        QString HelpFile;
        int HelpCommand;
    };

    // Help shows are handed on to this viewer when there is one.
    explicit ScriptedCommonDialog(std::shared_ptr<HelpViewer> help = {});

    // filterIndex: the filter the user chose, 1-based.
    void answerPath(const QString &path, int filterIndex = 1)
    {
        answers_.push_back({true, path, filterIndex});
    }
    void answerAccept() { answers_.push_back({true, {}, 1}); } // for the print dialog
    void answerCancel() { answers_.push_back({false, {}, 1}); }
    qsizetype pendingAnswers() const { return qsizetype(answers_.size()); }

    std::vector<Show> shows;

protected:
    QString runFileDialog(FileDialogKind kind) override;
    bool runPrintDialog(QPrinter &printer) override;
    void runHelp() override;

private:
    struct Answer {
        bool accepted;
        QString path;
        int filterIndex;
    };
    void record(Kind kind);
    Answer nextAnswer();

    std::deque<Answer> answers_;
    std::shared_ptr<HelpViewer> help_;
};
