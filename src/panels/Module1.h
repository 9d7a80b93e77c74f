#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Request codes that a button leaves in Module1::nRequest before it opens a
// shared dialog. Each dialog reads the code by its own table, so the sets
// overlap.
namespace Request
{
// Palette (Form2)
inline constexpr int RuleColor = 0;
inline constexpr int CellColor = 1;
inline constexpr int BorderColor = 2;
inline constexpr int LinkColor = 6;
inline constexpr int FontOrBackgroundColor = 50;
inline constexpr int MarqueeBackColor = 52;
inline constexpr int TextColor = 55;
inline constexpr int StyleTextColor = 80;
inline constexpr int StyleBackColor = 90;
inline constexpr int CaretColor = 70; // the colour value at the caret
// Rule and picture settings (Form5)
inline constexpr int Rule = 0;
inline constexpr int Picture = 1;
// Link prompt (Form6)
inline constexpr int PictureLink = 5;
inline constexpr int FileLink = 6;
inline constexpr int MailLink = 30;
inline constexpr int TargetLink = 542;
inline constexpr int ExternalLink = 665;
inline constexpr int LinkPoint = 800;
// Held by the picture link button while its file dialogs are open
inline constexpr int PickingLinkedFile = 11;
inline constexpr int PickingLinkPicture = 10;
} // namespace Request

// The program's shared state: request codes of the shared dialogs, the
// palette's current colour and history, results that dialogs leave for the
// panels, and the document's standing. One instance lives as long as Form1.
struct Module1 {
    // Document standing
    bool bModified = false;
    QString sFileName;

    // Requests to the shared dialogs
    int nRequest = 0;
    bool bFontColor = false;
    QString sLinkPrefix;

    // Palette
    QString sHexColor = QStringLiteral("000000");
    QString sHexRed = QStringLiteral("00");
    QString sHexGreen = QStringLiteral("00");
    QString sHexBlue = QStringLiteral("00");
    std::array<std::int32_t, 72> ColorHistory{};

    // Results of palette requests, read by the panels
    QString sRuleColor;
    QString sCellColor;
    QString sBorderColor;
    QString sMarqueeBgColor;
    QString sStyleTextColor;
    QString sStyleBackColor;

    // File choices of the tag panels
    QString sPickedFile;
    QString sLinkPicture;
    const QString sInitDir; // handed to the picture dialogs; never assigned

    // Panel state read across windows
    QString sTags;
    QString sMailText;
};
