#pragma once

#include <QString>
#include <optional>

class CommonDialog;
struct Module1;

// Asks the shared common dialog for a file to open, with a cancel reported as
// an error, and keeps the chosen full path in sPickedFile. The dialog keeps
// its other settings from its last use; without a title of its own it shows
// the title it was last given. Returns nothing when the user cancelled.
std::optional<QString> chooseFileToOpen(CommonDialog &CommonDialog1, Module1 &m,
                                        const QString &filter,
                                        const std::optional<QString> &title = std::nullopt);
