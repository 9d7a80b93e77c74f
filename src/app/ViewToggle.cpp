#include "app/ViewToggle.h"

#include "app/Form1.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QMenu>

namespace
{

const QString kSection = QStringLiteral("View");

QString storedValue(bool checked)
{
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QAction *addViewToggle(Form1 &form, const ViewToggleItem &item, std::function<bool(bool)> apply)
{
    auto *menu = form.findChild<QMenu *>(QStringLiteral("mniHyouzi"));
    auto *toggle = new QAction(QString::fromUtf8(item.caption), menu);
    toggle->setObjectName(QString::fromUtf8(item.name));
    // Below the window's own toggles, above their separator line.
    menu->insertAction(form.action(QStringLiteral("mniBar9")), toggle);

    keepToggleStored(form, *toggle, kSection, QString::fromUtf8(item.key), item.byDefault,
                     std::move(apply));
    return toggle;
}

void keepToggleStored(Form1 &form, QAction &toggle, const QString &section, const QString &key,
                      bool byDefault, std::function<bool(bool)> apply)
{
    toggle.setCheckable(true);
    const QString stored = form.services().settings->GetSetting(settingsAppName(), section, key,
                                                                storedValue(byDefault));
    toggle.setChecked(apply(stored == storedValue(true)));
    QObject::connect(&toggle, &QAction::triggered, &toggle,
                     [&form, &toggle, section, key, apply](bool checked) {
                         toggle.setChecked(apply(checked));
                         form.services().settings->SaveSetting(settingsAppName(), section, key,
                                                               storedValue(toggle.isChecked()));
                     });
}
