#pragma once

#include "panels/Module1.h"

#include <QColor>
#include <QString>
#include <optional>

// What a colour button leaves in Module1 before it shows the palette, and
// how the palette is shown.
struct ColorRequest {
    int nRequest;
    std::optional<bool> bFontColor;     // left as it is when empty
    std::optional<QString> sLinkPrefix; // left as it is when empty
    QString caption;
    bool modal;
};

// The colour buttons' requests, one per button.
namespace ColorRequests
{

// Command11 of the font panel: the rule colour, then the rule dialog.
inline const ColorRequest RuleColor{Request::RuleColor, true, {}, QStringLiteral("罫線の色"), true};
// Command27 and Command23 of the table panel.
inline const ColorRequest CellColor{
    Request::CellColor, false, {}, QStringLiteral("セルの色の指定"), true};
inline const ColorRequest BorderColor{
    Request::BorderColor, false, {}, QStringLiteral("罫線の色の指定"), true};
// Command19 of the colour and image panel, by the item of Combo5.
inline const ColorRequest BackgroundColor{
    Request::FontOrBackgroundColor, false, {}, QStringLiteral("バックグラウンドカラー"), false};
inline const ColorRequest TextColor{
    Request::TextColor, true, {}, QStringLiteral("標準テキストカラ－ "), true};
inline const ColorRequest LinkColor{
    Request::LinkColor, {}, QString(), QStringLiteral("リンクカラ－"), true};
inline const ColorRequest VisitedLinkColor{Request::LinkColor,
                                           {},
                                           QStringLiteral("v"),
                                           QStringLiteral("キャッシュ済みリンクカラ－"),
                                           true};
inline const ColorRequest ActiveLinkColor{
    Request::LinkColor, {}, QStringLiteral("a"), QStringLiteral("アクティブリンクカラ－"), true};
// Command2 of the colour and image panel.
inline const ColorRequest FontColor{
    Request::FontOrBackgroundColor, true, {}, QStringLiteral("フォントカラ－"), true};
// Command31 of the IE-only panel.
inline const ColorRequest MarqueeBackColor{
    Request::MarqueeBackColor, false, {}, QStringLiteral("バックカラ-の指定"), false};
// Command34 and Command36 of the style sheet panel.
inline const ColorRequest StyleTextColor{
    Request::StyleTextColor, true, {}, QStringLiteral("テキストカラ－"), true};
inline const ColorRequest StyleBackColor{
    Request::StyleBackColor, false, {}, QStringLiteral("バックカラ－"), true};

// The Tools menu's colour at the caret: OK writes the colour over it.
inline const ColorRequest CaretColor{Request::CaretColor, {}, {}, QStringLiteral("カーソル位置の色"),
                                     true};

} // namespace ColorRequests

// What a colour button asks of the palette: set the request, set the
// palette's caption and show it. The palette implements it.
class ColorPicker
{
public:
    virtual void request(const ColorRequest &request) = 0;
    // Makes `color` the palette's current colour, as if its sliders had
    // been moved there, so that the next request starts from it.
    virtual void showColor(const QColor &color) = 0;

protected:
    ~ColorPicker() = default;
};
