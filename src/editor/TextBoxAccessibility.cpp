#include "editor/TextBoxAccessibility.h"

#include "editor/TextBox.h"

#include <QAccessibleWidget>

namespace
{

QAccessibleInterface *textBoxInterface(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<TextBox *>(object))
        return new QAccessibleWidget(box, QAccessible::EditableText);
    return nullptr;
}

} // namespace

void installTextBoxAccessibility()
{
    // Factories installed later are asked first; the editor installs its
    // own when the first editor is built, so ours goes in after that.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
