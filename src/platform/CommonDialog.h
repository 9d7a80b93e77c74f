#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

// The help command that opens a help file at its contents.
inline constexpr int kHelpContents = 3;

// The one file, print and help dialog object of the program. Like the
// window's shared dialog control it keeps every setting between uses: what a
// command does not set stays as the previous use left it, so a file dialog
// offers the file name that any file dialog last returned.
class CommonDialog
{
public:
    virtual ~CommonDialog() = default;

    QString DialogTitle;
    QString Filter; // "desc|pattern;pattern|desc|pattern|" form
    // The pair chosen when the dialog opens, from 1; a file dialog leaves
    // the user's choice here.
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;
    bool CancelError = false;
    QString HelpFile;
    int HelpCommand = 0;
    // Without a dot ("html"): the save dialog appends it to a name without
    // an extension when the chosen filter lists it. Empty: names are kept
    // as typed.
    QString DefaultExt;
    // How the tag panels write a file chosen here (see chooseFileToOpen):
    // given the chosen full path, the name to write. Unset: the full path.
    std::function<QString(const QString &path)> PanelFileName;

    // Each returns false when the user cancelled and CancelError is set: the
    // calling command treats that as a failure and ends. A cancel with
    // CancelError clear returns true and leaves FileName as it was.
    bool ShowOpen();
    bool ShowSave();
    // Chooses a folder (an existing one), starting in InitDir; the folder
    // is left in FileName. Title and cancel as for the file dialogs.
    bool ShowFolder();
    bool ShowPrinter(QPrinter &printer);
    // Opens HelpFile at its contents through the help viewer; shows nothing
    // when that fails.
    void ShowHelp();

    // "HTML(*.html)|*.html;*.htm|" -> "HTML(*.html) (*.html *.htm)", one
    // Qt name filter per description/pattern pair. "*.*" becomes "*": on this
    // platform a program file has no extension.
    static QStringList qtNameFilters(const QString &filter);
    // Whether the filter's pair at filterIndex (1-based) lists
    // "*.<extension>".
    static bool filterListsExtension(const QString &filter, int filterIndex,
                                     const QString &extension);
    // path with "." + extension appended when path has none and the
    // filter at filterIndex lists the extension.
    static QString withDefaultExtension(const QString &path, const QString &extension,
                                        const QString &filter, int filterIndex);

protected:
    enum class FileDialogKind { Open, Save, Folder };
    // Runs one dialog with the current settings; returns the chosen path, or
    // an empty string when cancelled, and sets FilterIndex to the filter
    // chosen.
    virtual QString runFileDialog(FileDialogKind kind) = 0;
    // Returns false when cancelled.
    virtual bool runPrintDialog(QPrinter &printer) = 0;
    virtual void runHelp() = 0;

private:
    bool finishFileDialog(const QString &chosen, FileDialogKind kind);
};
