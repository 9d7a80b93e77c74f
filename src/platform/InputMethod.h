#pragma once

// The desktop's input method as a text box talks to it. Qt's own boxes make
// the same three calls; the text box makes them through here so that tests
// can put an input method of their own in its place.
class InputMethod
{
public:
    virtual ~InputMethod() = default;
    // Asks it to commit its unfinished text to the focused box.
    virtual void commit() = 0;
    // Tells it to forget its unfinished text.
    virtual void reset() = 0;
    // Tells it that the text, the caret or the selection changed, so that
    // it reads the text around the caret again.
    virtual void update() = 0;

    // The one the program's text boxes use: Qt's, unless another was put in
    // its place; nullptr puts Qt's back.
    static InputMethod &current();
    static void replace(InputMethod *method);
};
