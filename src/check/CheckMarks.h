#pragma once

#include "check/PageCheck.h"

#include <QObject>

#include <vector>

class TextBox;

// Marks the errors and warnings of a check in the text box, each with a
// wavy underline (red for an error, orange for a warning) that moves with
// the text as it is edited; resting the mouse on a mark shows its message.
class CheckMarks : public QObject
{
    Q_OBJECT
public:
    // The text box's indicators for errors and for warnings.
    static constexpr int kErrorIndicator = 16;
    static constexpr int kWarningIndicator = 17;

    explicit CheckMarks(TextBox &box);

    // Marks the findings of a check of the text as it stands now.
    void show(const std::vector<Finding> &findings);
    void clear();
    // The message of the mark at a byte of the text; empty where none is.
    QString messageAt(long bytePosition) const;

private:
    void dwellStarted(int position, int x, int y);

    TextBox &box_;
    // The messages of the marks, by the value each mark carries less one.
    std::vector<QString> messages_;
};
