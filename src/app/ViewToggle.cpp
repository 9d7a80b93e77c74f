/*
 * Adds stored checkable items to the View menu: addViewToggle places the item and hands it to
 * keepToggleStored, which ties it to one flag in the settings store.
 */
#include "app/ViewToggle.h"

#include "editor/EditorWindow.h"
#include "platform/SettingFlag.h"

#include <QAction>
#include <QMenu>

namespace
{

const QString kSection = QStringLiteral("View");

} // namespace

QAction *addViewToggle(EditorWindow &form, const ViewToggleItem &item,
                       std::function<bool(bool)> apply)
{
    auto *menu = form.widget().findChild<QMenu *>(QStringLiteral("mniHyouzi"));
    auto *toggle = new QAction(QString::fromUtf8(item.caption), menu);
    toggle->setObjectName(QString::fromUtf8(item.name));
    // Below the window's own toggles, above their separator line.
    menu->insertAction(form.action(QStringLiteral("mniBar9")), toggle);

    keepToggleStored(form, *toggle, kSection, QString::fromUtf8(item.key), item.byDefault,
                     std::move(apply));
    return toggle;
}

void keepToggleStored(EditorWindow &form, QAction &toggle, const QString &section,
                      const QString &key, bool byDefault, std::function<bool(bool)> apply)
{
    toggle.setCheckable(true);
    toggle.setChecked(apply(readSettingFlag(*form.services().settings, section, key, byDefault)));
    QObject::connect(
        &toggle, &QAction::triggered, &toggle, [&form, &toggle, section, key, apply](bool checked) {
            toggle.setChecked(apply(checked));
            writeSettingFlag(*form.services().settings, section, key, toggle.isChecked());
        });
}
