#include "app/ViewToggle.h"

#include "app/Form1.h"
#include "platform/SettingFlag.h"

#include <QAction>
#include <QMenu>

namespace
{

const QString kSection = QStringLiteral("View");

} // namespace

QAction *addViewToggle(Form1 &form, const ViewToggleItem &item, std::function<bool(bool)> apply)
{
    auto *menu = form.findChild<QMenu *>(QStringLiteral("mniHyouzi"));
    auto *toggle = new QAction(QString::fromUtf8(item.caption), menu);
    toggle->setObjectName(QString::fromUtf8(item.name));
    toggle->setCheckable(true);
    // Below the window's own toggles, above their separator line.
    menu->insertAction(form.action(QStringLiteral("mniBar9")), toggle);

    const QString key = QString::fromUtf8(item.key);
    toggle->setChecked(
        apply(readSettingFlag(*form.services().settings, kSection, key, item.byDefault)));
    QObject::connect(
        toggle, &QAction::triggered, toggle, [&form, toggle, key, apply](bool checked) {
            toggle->setChecked(apply(checked));
            writeSettingFlag(*form.services().settings, kSection, key, toggle->isChecked());
        });
    return toggle;
}
