#pragma once

#include <QString>
#include <optional>

class CommonDialog;

// Asks the shared common dialog for a file to open, with a cancel reported as
// an error, and returns the chosen full path, or nothing when the user
// cancelled. The dialog keeps its other settings from its last use; without a
// title of its own it shows the title it was last given. The picture file
// that the rule and picture dialog reads (sPickedFile) stays as it is.
std::optional<QString> chooseFileToOpen(CommonDialog &CommonDialog1, const QString &filter,
                                        const std::optional<QString> &title = std::nullopt);
