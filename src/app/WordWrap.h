#pragma once

#include <QObject>

class AppWindow;

// Wrapping long lines at the text box's right edge. Wrapping lays out every
// line of the document, which on a big document, or on one very long line,
// would hold the window for seconds: such a document is shown unwrapped.
class WordWrap : public QObject
{
    Q_OBJECT
public:
    // Documents from this size on are not wrapped.
    static constexpr long kLargestWrapped = 4L * 1024 * 1024;

    explicit WordWrap(AppWindow &form);

    // The View menu's toggle: wraps the document, or refuses with a message
    // when it is too big. Returns whether wrapping is on.
    bool apply(bool wanted);
    bool isWrapping() const;

private:
    bool tooBigToWrap() const;
    void setWrapping(bool wrapping);
    // A new document came in: wrap it if the toggle says so and it allows.
    void followDocument();

    AppWindow &form_;
    bool wanted_ = false;
};
