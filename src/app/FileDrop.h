#pragma once

#include <QObject>

class AppWindow;

// Files dropped on the window, on its text box too, open as files from
// outside do (openFiles). A drop that carries no local file is left to
// the control it falls on: text dropped on the text box is inserted there.
class FileDrop : public QObject
{
    Q_OBJECT
public:
    // Watches the window and the text box's viewport.
    explicit FileDrop(AppWindow &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppWindow &form_;
};
