/*
 * Prints plain text page by page. documentLines splits the document at each line break.
 * PagePrinter lays each line out with QTextLayout at the page width and draws the resulting
 * printed lines down the page. It starts a new page when the next printed line would run into the
 * footer band. The page-number footer is drawn whenever a page is left, and once more by finish,
 * so the last page gets one too.
 */
#include "document/DocumentPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

namespace
{

// The document's lines, CR LF, LF and CR each ending one; a line break at
// the very end starts no further line.
QList<QStringView> documentLines(QStringView text)
{
    // For example, "a\r\nb\n" gives "a" and "b", "a\n\nb" gives "a", "" and "b", and an empty text
    // gives one empty line.
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.sliced(start, i - start);
        // A CR directly followed by LF is consumed as one break, not two.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // The remainder becomes a line only if it is not empty, or if no line was found at all, so
    // empty text still yields one line.
    if (start < text.size() || lines.isEmpty())
        lines << text.sliced(start);
    return lines;
}

class PagePrinter
{
public:
    PagePrinter(QPrinter &printer, QPainter &painter, const QFont &font)
        : printer_(printer), painter_(painter), font_(font), metrics_(font, &printer),
          page_(printer.pageLayout().paintRectPixels(printer.resolution()))
    {
        option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab stops fall every eight space widths of the print font.
        option_.setTabStopDistance(8 * metrics_.horizontalAdvance(u' '));
        // The body stops two line spacings above the page bottom, and the footer sits in the last
        // of them.
        bodyHeight_ = page_.height() - 2 * metrics_.lineSpacing();
    }

    void printLine(QStringView line)
    {
        QTextLayout layout(line.toString(), font_, &printer_);
        layout.setTextOption(option_);
        layout.beginLayout();
        while (true) {
            QTextLine printed = layout.createLine();
            if (!printed.isValid())
                break;
            // The line is positioned at the origin; draw adds the vertical offset y_.
            printed.setLineWidth(page_.width());
            printed.setPosition(QPointF(0, 0));
            // The y_ > 0 test puts a printed line taller than the body on the current fresh page,
            // instead of starting new pages without end.
            if (y_ > 0 && y_ + printed.height() > bodyHeight_)
                nextPage();
            printed.draw(&painter_, QPointF(0, y_));
            y_ += printed.height();
        }
        layout.endLayout();
    }

    void finish() { printFooter(); }

private:
    void nextPage()
    {
        printFooter();
        printer_.newPage();
        ++pageNumber_;
        y_ = 0;
    }

    void printFooter()
    {
        const QRectF footer(0, page_.height() - metrics_.lineSpacing(), page_.width(),
                            metrics_.lineSpacing());
        painter_.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                          QStringLiteral("- %1 -").arg(pageNumber_));
    }

    QPrinter &printer_;
    QPainter &painter_;
    QFont font_;
    QFontMetricsF metrics_;
    QRectF page_;
    QTextOption option_;
    qreal bodyHeight_ = 0;
    qreal y_ = 0;
    int pageNumber_ = 1;
};

} // namespace

bool printDocument(QStringView text, const QFont &font, QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    PagePrinter pages(printer, painter, font);
    for (QStringView line : documentLines(text))
        pages.printLine(line);
    pages.finish();
    // Success depends on both begin and end of the painter.
    return painter.end();
}
