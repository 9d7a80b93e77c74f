/*
 * Answers the common dialog's file, print and help requests from a queue of scripted answers, and
 * records each request's settings before it is answered.
 */
#include "platform/scripted/ScriptedCommonDialog.h"

#include "platform/HelpViewer.h"

ScriptedCommonDialog::ScriptedCommonDialog(std::shared_ptr<HelpViewer> help)
    : help_(std::move(help))
{
}

void ScriptedCommonDialog::record(Kind kind)
{
    // The snapshot is taken before an answer is read, so a show keeps the FilterIndex the caller
    // set rather than the one the answer chooses.
    shows.push_back({kind, DialogTitle, Filter, FilterIndex, InitDir, FileName, CancelError,
                     HelpFile, HelpCommand});
}

ScriptedCommonDialog::Answer ScriptedCommonDialog::nextAnswer()
{
    // An empty queue answers Cancel.
    if (answers_.empty())
        return {false, {}, 1};
    Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

QString ScriptedCommonDialog::runFileDialog(FileDialogKind kind)
{
    record(kind == FileDialogKind::Open     ? Kind::Open
           : kind == FileDialogKind::Folder ? Kind::Folder
                                            : Kind::Save);
    const Answer answer = nextAnswer();
    // Only an accepted answer moves FilterIndex; a cancel leaves the caller's value in place and
    // returns an empty path.
    if (answer.accepted)
        FilterIndex = answer.filterIndex;
    return answer.accepted ? answer.path : QString();
}

bool ScriptedCommonDialog::runPrintDialog(QPrinter &)
{
    record(Kind::Printer);
    return nextAnswer().accepted;
}

void ScriptedCommonDialog::runHelp()
{
    record(Kind::Help);
    // Help takes no answer from the queue.
    if (help_)
        help_->showContents(HelpFile);
}
