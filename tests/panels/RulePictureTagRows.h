/*
 * Defines the data rows for the rule (hr) and picture (img) builders, which share
 * RulePictureSettings. make() fills the settings in positional order. kRuleColor is the colour
 * attribute that each expected rule carries after its size. kImageFile is the file whose path,
 * backslashes and blank included, each expected img tag carries unchanged in src.
 */
#pragma once

#include "panels/RulePictureTags.h"

#include <QTest>

Q_DECLARE_METATYPE(RulePictureSettings)

namespace
{

// Fields in aggregate order: width, height, percent flag, alignment, noshade.
RulePictureSettings make(int width, int height, bool percent, Alignment align, bool noshade)
{
    return {width, height, percent, align, noshade};
}

const QString kRuleColor = QStringLiteral(" color=\"#FF0000\"");
const QString kImageFile = QStringLiteral("C:\\My Pictures\\a b.gif");

} // namespace

// The rule builder's cases: settings and the rule they build with kRuleColor.
inline void addRuleRows()
{
    QTest::addColumn<RulePictureSettings>("settings");
    QTest::addColumn<QString>("rule");

    // Default settings give left alignment, width 10 and size 10. In a rule, the colour comes
    // after size and noshade comes last.
    QTest::newRow("first values") << RulePictureSettings{}
                                  << "<hr align=\"left\" width=\"10\" size=\"10\"" + kRuleColor +
                                         ">";
    // The percent flag marks only the width; the height goes into size as a plain 3.
    QTest::newRow("right, percent, noshade")
        << make(50, 3, true, Alignment::Right, true)
        << "<hr align=\"right\" width=\"50%\" size=\"3\"" + kRuleColor + " noshade>";
    // A zero width leaves out the width attribute, while size="200" stays.
    QTest::newRow("center, no width") << make(0, 200, false, Alignment::Center, false)
                                      << "<hr align=\"center\" size=\"200\"" + kRuleColor + ">";
    // With both sizes zero, only align, the colour and noshade remain, and the percent flag has
    // nothing to mark.
    QTest::newRow("both zero") << make(0, 0, true, Alignment::Left, true)
                               << "<hr align=\"left\"" + kRuleColor + " noshade>";
}

// The picture builder's cases: settings and the tag they build with kImageFile.
inline void addPictureRows()
{
    QTest::addColumn<RulePictureSettings>("settings");
    QTest::addColumn<QString>("tag");

    // In an img, height comes before width, the reverse of the rule's width-then-size order.
    QTest::newRow("first values") << RulePictureSettings{}
                                  << "<img src=\"" + kImageFile +
                                         "\" align=\"left\" height=\"10\" width=\"10\">";
    // For a picture, the percent flag marks both height and width.
    QTest::newRow("right, percent")
        << make(50, 100, true, Alignment::Right, false)
        << "<img src=\"" + kImageFile + "\" align=\"right\" height=\"100%\" width=\"50%\">";
    // Noshade leaves the img tag unchanged, and the zero height drops only the height attribute.
    QTest::newRow("noshade ignored, no height")
        << make(1000, 0, false, Alignment::Left, true)
        << "<img src=\"" + kImageFile + "\" align=\"left\" width=\"1000\">";
    QTest::newRow("both zero") << make(0, 0, false, Alignment::Center, false)
                               << "<img src=\"" + kImageFile + "\" align=\"center\">";
}
