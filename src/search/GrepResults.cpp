/*
 * Builds the results panel: a header with the title, the totals, a progress bar and a stop button,
 * above a list view that shows a GrepResultModel through MatchDelegate. begin() empties the model
 * and sets the title, and append() feeds each batch to the model. showTotals() rewrites the totals
 * and shows progress and stop only while running. Activating a match row emits matchChosen.
 */
#include "search/GrepResults.h"

#include "search/GrepResultModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace
{

// Paints a match row with its match on a marker's colour.
class MatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        const QVariantList span = index.data(GrepResultModel::MatchSpanRole).toList();
        // File rows have no span, so they are painted the ordinary way.
        if (span.size() != 2) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QString text = item.text;
        // The text is cleared before drawControl, so the style paints the background, selection
        // and focus but no text; the three pieces are drawn over that below.
        item.text.clear();
        const QWidget *widget = item.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);

        const int start = span[0].toInt();
        const int length = span[1].toInt();
        // Start 20 and length 4 split the row into characters 0 to 19, 20 to 23, and the rest.
        const QString pieces[] = {text.left(start), text.mid(start, length),
                                  text.mid(start + length)};
        const bool selected = item.state & QStyle::State_Selected;
        const QColor ink =
            item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        painter->save();
        painter->setClipRect(area);
        painter->setFont(item.font);
        int x = area.left() + 2;
        for (int i = 0; i < 3; ++i) {
            const int width = item.fontMetrics.horizontalAdvance(pieces[i]);
            const QRect box(x, area.top(), width, area.height());
            // Only the match gets the marker fill and black ink. The other pieces take the
            // palette's text or selected-text colour, so they stay readable on a selection.
            if (i == 1) {
                painter->fillRect(box, QColor(255, 214, 90));
                painter->setPen(Qt::black);
            } else {
                painter->setPen(ink);
            }
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              pieces[i]);
            x += width;
            // Once the pieces pass the text area's right edge, the rest would be clipped anyway,
            // so drawing stops.
            if (x > area.right())
                break;
        }
        painter->restore();
    }
};

} // namespace

GrepResults::GrepResults(QWidget *parent)
    : QWidget(parent), model_(new GrepResultModel(this)), title_(new QLabel(this)),
      totals_(new QLabel(this)), progress_(new QProgressBar(this)),
      stop_(new QPushButton(QStringLiteral("中止"), this)), list_(new QListView(this))
{
    totals_->setObjectName(QStringLiteral("GrepTotals"));
    progress_->setObjectName(QStringLiteral("GrepProgress"));
    stop_->setObjectName(QStringLiteral("GrepStop"));
    list_->setObjectName(QStringLiteral("GrepList"));
    progress_->setMaximumWidth(240);
    progress_->setTextVisible(false);
    // Progress and 中止 stay hidden until showTotals() is called with running set.
    progress_->hide();
    stop_->hide();
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    list_->setModel(model_);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new MatchDelegate(list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);

    auto *top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(totals_);
    top->addWidget(progress_);
    top->addWidget(stop_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addLayout(top);
    layout->addWidget(list_, 1);

    connect(stop_, &QPushButton::clicked, this, &GrepResults::stopClicked);
    // rowActivated ignores file rows, so only match rows lead to matchChosen.
    connect(list_, &QListView::activated, this, &GrepResults::rowActivated);
}

void GrepResults::begin(const QString &searchText, const QString &folder)
{
    model_->clear();
    title_->setText(QStringLiteral("「%1」 %2").arg(searchText, folder));
    // Empty totals with running set show 0 of 0 files and bring up progress and 中止.
    showTotals({}, true);
}

void GrepResults::append(const QList<GrepFile> &files)
{
    model_->append(files);
}

void GrepResults::showTotals(const GrepTotals &totals, bool running, bool stopped)
{
    QString text =
        QStringLiteral("%1 件（%2 ファイル）").arg(totals.matches).arg(totals.matchedFiles);
    // While the search runs, the count is the files done (searched plus skipped) out of those
    // listed so far. At the end, only the searched count shows.
    if (running) {
        text += QStringLiteral("　検索中 %1 / %2 ファイル")
                    .arg(totals.searched + totals.skipped)
                    .arg(totals.found);
    } else {
        text += QStringLiteral("　%1 ファイルを検索%2")
                    .arg(totals.searched)
                    .arg(stopped ? QStringLiteral("（中止）") : QString());
    }
    if (totals.skipped || totals.hidden)
        text += QStringLiteral("　スキップ %1（隠しファイル・フォルダー %2）")
                    .arg(totals.skipped)
                    .arg(totals.hidden);
    totals_->setText(text);
    progress_->setVisible(running);
    stop_->setVisible(running);
    if (running) {
        // With no file found yet, found 0 gives a range of 0 to 1 rather than 0 to 0, which
        // QProgressBar would show as busy.
        progress_->setMaximum(int(qMax(qsizetype(1), totals.found)));
        progress_->setValue(int(totals.searched + totals.skipped));
    }
}

void GrepResults::focusFirstMatch()
{
    for (int row = 0; row < model_->rowCount(); ++row) {
        // With no match rows, the current row stays as it was and the list still takes focus.
        if (model_->place(row).match >= 0) {
            list_->setCurrentIndex(model_->index(row));
            break;
        }
    }
    list_->setFocus();
}

void GrepResults::rowActivated(const QModelIndex &index)
{
    const GrepResultModel::Place at = model_->place(index.row());
    // File rows carry match -1 and open nothing.
    if (at.match < 0)
        return;
    const GrepFile &file = model_->files()[at.file];
    Q_EMIT matchChosen(file, file.matches[at.match]);
}
