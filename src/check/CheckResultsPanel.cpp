/*
 * Builds the panel from a check box, a counts label and a tree view over a CheckResultModel, and
 * keeps the counts in step with what the model lists. Findings come in through showFindings, which
 * hands them to the model and then recounts. Toggling the box saves the choice in the settings,
 * switches the model and recounts. Activating a row emits rowChosen with the place the model gives
 * for it.
 */
#include "check/CheckResultsPanel.h"

#include "check/CheckMessages.h"
#include "check/CheckResultModel.h"
#include "check/ResultList.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>

namespace
{

const QString kSection = QStringLiteral("Check");
const QString kShowOwnExtensionsKey = QStringLiteral("ShowOwnExtensions");

} // namespace

CheckResultsPanel::CheckResultsPanel(SettingsStore &settings, QWidget *parent)
    : QWidget(parent), settings_(settings), model_(new CheckResultModel(this)),
      ownExtensions_(new QCheckBox(QStringLiteral("独自拡張も表示する"))), counts_(new QLabel),
      list_(new QTreeView)
{
    ownExtensions_->setObjectName(QStringLiteral("CheckShowOwnExtensions"));
    ownExtensions_->setToolTip(
        QStringLiteral("タグパネルが書く独自拡張の要素や属性（font、marquee、bgcolor など）を"
                       "情報として表示します"));
    counts_->setObjectName(QStringLiteral("CheckCounts"));
    list_->setObjectName(QStringLiteral("CheckResults"));

    // Any stored value other than "0" means shown; "1" is used when nothing is stored.
    const bool shown = settings_.GetSetting(settingsAppName(), kSection, kShowOwnExtensionsKey,
                                            QStringLiteral("1")) != QStringLiteral("0");
    // The toggled signal is connected only below, so setting the first state neither saves the
    // setting nor recounts.
    ownExtensions_->setChecked(shown);
    model_->setShowOwnExtensions(shown);

    list_->setModel(model_);
    setUpResultList(*list_);
    const QFontMetrics metrics = list_->fontMetrics();
    // Room for seven digits plus padding, used for both the line and the column.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("0000000")) + 16;
    list_->header()->resizeSection(CheckResultModel::LineColumn, numberWidth);
    list_->header()->resizeSection(CheckResultModel::CharacterColumn, numberWidth);
    // Fits the word for an error plus its icon and padding.
    list_->header()->resizeSection(CheckResultModel::KindColumn,
                                   metrics.horizontalAdvance(QStringLiteral("エラー")) +
                                       list_->iconSize().width() + 40);
    list_->header()->setStretchLastSection(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(ownExtensions_);
    bar->addStretch();
    bar->addWidget(counts_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(list_);

    connect(ownExtensions_, &QCheckBox::toggled, this, &CheckResultsPanel::ownExtensionsToggled);
    // Double-click and Enter both activate a row.
    connect(list_, &QAbstractItemView::activated, this, &CheckResultsPanel::rowActivated);
}

void CheckResultsPanel::showFindings(std::vector<Finding> findings)
{
    model_->setFindings(std::move(findings));
    showCounts();
}

void CheckResultsPanel::clear()
{
    model_->clear();
    // Empties the label rather than showing zero counts, because nothing has been checked.
    counts_->clear();
}

bool CheckResultsPanel::hasFindings() const
{
    return !model_->listsNothing();
}

void CheckResultsPanel::focusFirstRow()
{
    // Row 0 is the first finding or the clean-page row; after clear there is no row and the index
    // is invalid.
    list_->setCurrentIndex(model_->index(0, 0));
    list_->scrollToTop();
    list_->setFocus();
}

void CheckResultsPanel::ownExtensionsToggled(bool shown)
{
    settings_.SaveSetting(settingsAppName(), kSection, kShowOwnExtensionsKey,
                          shown ? QStringLiteral("1") : QStringLiteral("0"));
    model_->setShowOwnExtensions(shown);
    showCounts();
}

void CheckResultsPanel::showCounts()
{
    QStringList counts;
    // Always in the order error, warning, information, joined with a Japanese comma.
    for (const FindingKind kind :
         {FindingKind::Error, FindingKind::Warning, FindingKind::Information})
        counts << kindText(kind) + u' ' + QString::number(model_->count(kind));
    counts_->setText(counts.join(QStringLiteral("、")));
}

void CheckResultsPanel::rowActivated(const QModelIndex &index)
{
    // placeAt is empty for the clean-page row and for findings about the whole page.
    Q_EMIT rowChosen(model_->placeAt(index));
}
