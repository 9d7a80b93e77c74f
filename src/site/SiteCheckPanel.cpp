/*
 * Shows the rows of a site check in a tree view over a SiteCheckModel, under a bar holding a
 * folder label, a status label and two buttons. The caller drives it in order. begin() clears the
 * model and shows the folder. showProgress() rewrites the status while the check runs. end()
 * replaces the status with counts per kind and enables the external-link button only when some row
 * is an External finding. The fix button follows the current row: updateFix() runs on every
 * current-row change and every model dataChanged, and enables the button only when that row has a
 * fixedTarget. Activation and button clicks are passed on as signals.
 */
#include "site/SiteCheckPanel.h"

#include "check/CheckMessages.h"
#include "check/ResultList.h"
#include "site/SiteCheckModel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

SiteCheckPanel::SiteCheckPanel(QWidget *parent)
    : QWidget(parent), model_(new SiteCheckModel(this)), folder_(new QLabel), status_(new QLabel),
      external_(new QPushButton(QStringLiteral("外部リンクも確認"))),
      fix_(new QPushButton(QStringLiteral("修正"))), list_(new QTreeView)
{
    folder_->setObjectName(QStringLiteral("SiteCheckFolder"));
    status_->setObjectName(QStringLiteral("SiteCheckCounts"));
    external_->setObjectName(QStringLiteral("SiteCheckExternal"));
    external_->setToolTip(QStringLiteral("一覧の外部リンク（http、https）に接続して、"
                                         "ページがあるかどうか確かめます"));
    fix_->setObjectName(QStringLiteral("SiteCheckFix"));
    fix_->setToolTip(QStringLiteral("選んだ行のフルパスや大文字と小文字の違いを、"
                                    "サーバーで見つかる書き方に直します"));
    list_->setObjectName(QStringLiteral("SiteCheckList"));
    // Both buttons start disabled; only end() and updateFix() turn them on.
    external_->setEnabled(false);
    fix_->setEnabled(false);

    list_->setModel(model_);
    setUpResultList(*list_);
    const QFontMetrics metrics = list_->fontMetrics();
    // Room for six digits plus padding, shared by the line and character columns.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("000000")) + 16;
    QHeaderView *header = list_->header();
    header->resizeSection(SiteCheckModel::PageColumn,
                          metrics.horizontalAdvance(QStringLiteral("folder/page-name.html")));
    header->resizeSection(SiteCheckModel::LineColumn, numberWidth);
    header->resizeSection(SiteCheckModel::CharacterColumn, numberWidth);
    // The kind column shows an icon beside the kind word, so the icon width and some padding are
    // added to the text width.
    header->resizeSection(SiteCheckModel::KindColumn,
                          metrics.horizontalAdvance(QStringLiteral("エラー")) +
                              list_->iconSize().width() + 40);
    // Sized for 36 full-width characters of the one repeated character; the last section still
    // stretches over whatever width is left.
    header->resizeSection(SiteCheckModel::MessageColumn,
                          metrics.horizontalAdvance(QString(36, QChar(0x3042))));
    header->setStretchLastSection(true);

    auto *bar = new QHBoxLayout;
    bar->addWidget(folder_, 1);
    bar->addWidget(status_);
    bar->addWidget(external_);
    bar->addWidget(fix_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(list_);

    // activated comes from double-click or Enter; only the row is passed on, and the column is
    // dropped.
    connect(list_, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { Q_EMIT rowChosen(index.row()); });
    // updateFix ignores the indexes it is given and rereads currentRow(), so the same slot also
    // serves the model's dataChanged, where a fix can appear or vanish on the row already current.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &SiteCheckPanel::updateFix);
    connect(model_, &QAbstractItemModel::dataChanged, this, &SiteCheckPanel::updateFix);
    // fixAsked carries currentRow() as it is at the moment of the click.
    connect(fix_, &QPushButton::clicked, this, [this] { Q_EMIT fixAsked(currentRow()); });
    connect(external_, &QPushButton::clicked, this, &SiteCheckPanel::externalCheckAsked);
}

void SiteCheckPanel::begin(const QString &folder)
{
    // Clearing first stops the counts and the fix button from reflecting the previous check.
    model_->clear();
    folder_->setText(QStringLiteral("サイト: ") + QDir::toNativeSeparators(folder));
    folder_->setToolTip(QDir::toNativeSeparators(folder));
    status_->setText(QStringLiteral("チェックしています..."));
    // The external check stays off until end() finds External rows in this run.
    external_->setEnabled(false);
    // Re-evaluated against the cleared model instead of keeping the state the previous run left.
    updateFix();
}

void SiteCheckPanel::showProgress(int done, int total)
{
    // For example, 120 done out of 300 shows チェックしています... 120 / 300.
    status_->setText(QStringLiteral("チェックしています... %1 / %2").arg(done).arg(total));
}

void SiteCheckPanel::end(bool cancelled)
{
    // The counts are written first so that a cancelled run can put 中止しました。 in front of them.
    showCounts();
    if (cancelled)
        status_->setText(QStringLiteral("中止しました。") + status_->text());
    const auto &rows = model_->findings();
    // On only if at least one row, of any kind, has the External topic; with no rows any_of yields
    // false and the button stays off.
    external_->setEnabled(std::any_of(rows.begin(), rows.end(), [](const SiteFinding &row) {
        return row.topic == SiteFinding::Topic::External;
    }));
}

void SiteCheckPanel::showStatus(const QString &text)
{
    status_->setText(text);
}

void SiteCheckPanel::showCounts()
{
    QStringList counts;
    // The kinds come in the fixed order Error, Warning, Information, each written as the kind's
    // text, a space and the model's count, joined with 、.
    for (const FindingKind kind :
         {FindingKind::Error, FindingKind::Warning, FindingKind::Information})
        counts << kindText(kind) + u' ' + QString::number(model_->count(kind));
    status_->setText(counts.join(QStringLiteral("、")));
}

int SiteCheckPanel::currentRow() const
{
    const QModelIndex current = list_->currentIndex();
    // -1 when nothing is current; updateFix passes this straight to findingAt.
    return current.isValid() ? current.row() : -1;
}

void SiteCheckPanel::focusFirstRow()
{
    // An empty list has no index 0, so nothing is selected or focused.
    if (model_->rowCount() == 0)
        return;
    list_->setCurrentIndex(model_->index(0, 0));
    list_->scrollToTop();
    list_->setFocus();
}

void SiteCheckPanel::updateFix()
{
    const SiteFinding *row = model_->findingAt(currentRow());
    // A row without fixedTarget has nothing to write, so the button stays off; the null check
    // covers findingAt finding no row.
    fix_->setEnabled(row && !row->fixedTarget.isEmpty());
}
