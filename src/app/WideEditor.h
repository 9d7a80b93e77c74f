#pragma once

#include <QObject>

class AppWindow;

// The wide text box: the client width beyond the usual layout goes to the
// text box, and the tag tabs and their pages move right by as much, so they
// stand at the window's right edge. In a window no wider than the usual
// layout nothing moves; off, the window has its usual layout at any size.
class WideEditor : public QObject
{
    Q_OBJECT
public:
    explicit WideEditor(AppWindow &form);

    bool apply(bool wide);
    bool isWide() const { return wide_; }

private:
    AppWindow &form_;
    bool wide_ = false;
};
