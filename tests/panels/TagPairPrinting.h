#pragma once

#include "editor/TagPair.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(TagPair)

// Lets QCOMPARE show both texts and the back-offset of a differing pair.
inline char *toString(const TagPair &pair)
{
    return QTest::toString(
        QStringLiteral("{\"%1\", \"%2\", %3}")
            .arg(pair.withSelection, pair.withoutSelection, QString::number(pair.backOffset)));
}
