/*
 * Forwards the three input-method calls to Qt's input method, unless a replacement set through
 * replace takes its place; the replacement is not owned here.
 */
#include "platform/InputMethod.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace
{

class QtInputMethod final : public InputMethod
{
public:
    void commit() override { QGuiApplication::inputMethod()->commit(); }
    void reset() override { QGuiApplication::inputMethod()->reset(); }
    // ImQueryInput makes Qt ask again for the input text, caret and selection.
    void update() override { QGuiApplication::inputMethod()->update(Qt::ImQueryInput); }
};

QtInputMethod qtInputMethod;
InputMethod *replacement = nullptr;

} // namespace

InputMethod &InputMethod::current()
{
    return replacement ? *replacement : qtInputMethod;
}

void InputMethod::replace(InputMethod *method)
{
    replacement = method;
}
