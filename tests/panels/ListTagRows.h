/*
 * Defines the data rows for the list builder's tests. Each row gives a button, a bulleted count,
 * an ordered count, an ordered-list type and the TagPair expected when the builder wraps abc.
 * Q_DECLARE_METATYPE lets ListButton sit in a QTest column. items() supplies the run of empty list
 * items that the loops expect. The loops cover several counts and each of the five type letters,
 * and two literal rows pin down the exact text that items() would produce.
 */
#pragma once

#include "TagPairPrinting.h"
#include "panels/ListTags.h"

#include <QTest>

Q_DECLARE_METATYPE(ListButton)

namespace
{

// Gives count empty items, each on its own CRLF line with a two-space indent. For example,
// items(2) is two "\r\n  <li></li>" runs, and items(0) is an empty string.
QString items(int count)
{
    return QStringLiteral("\r\n  <li></li>").repeated(count);
}

} // namespace

// The list builder's cases: button, settings and the pair they build around abc.
inline void addListRows()
{
    QTest::addColumn<ListButton>("button");
    QTest::addColumn<int>("bulleted");
    QTest::addColumn<int>("ordered");
    QTest::addColumn<QString>("type");
    QTest::addColumn<TagPair>("expected");

    // The unordered pair wraps abc in ul, and its back-offset of 5 is the length of "</ul>". The
    // counts 5 and 7 and the type "i" leave no mark on the text.
    QTest::newRow("unordered around the selection")
        << ListButton::Unordered << 5 << 7 << "i" << TagPair{"<ul>abc</ul>", "<ul></ul>", 5};

    // Only the bulleted count decides the number of items, and the ordered count 2 and type "a" do
    // not show up in the list. The selection is dropped, so both halves match and the back-offset
    // is 0.
    for (int count : {1, 3, 42, 99}) {
        const QString list = "<ul>" + items(count) + "\r\n</ul>";
        QTest::addRow("bulleted %d", count)
            << ListButton::Bulleted << count << 2 << "a" << TagPair{list, list, 0};
    }
    // Spells out the text that the loop derives for count 1, so a change in items() cannot hide a
    // change in the builder.
    QTest::newRow("bulleted 1 literally")
        << ListButton::Bulleted << 1 << 1 << "A" << singleTag("<ul>\r\n  <li></li>\r\n</ul>");

    for (const char *type : {"A", "a", "I", "i", "1"}) {
        for (int count : {1, 2, 99}) {
            // The type letter goes in unquoted after type=, for example "<ol type=A>". Only the
            // ordered count sets the number of items.
            const QString list = QStringLiteral("<ol type=%1>").arg(QLatin1String(type)) +
                                 items(count) + "\r\n</ol>";
            QTest::addRow("ordered %s %d", type, count)
                << ListButton::Ordered << 4 << count << type << TagPair{list, list, 0};
        }
    }
    QTest::newRow("ordered i 2 literally")
        << ListButton::Ordered << 1 << 2 << "i"
        << singleTag("<ol type=i>\r\n  <li></li>\r\n  <li></li>\r\n</ol>");
}
