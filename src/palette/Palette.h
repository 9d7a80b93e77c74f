#pragma once

#include "panels/Module1.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

class Form2;
class Form5Host;
class QWidget;
class TextBox;

// What a colour button leaves in Module1 before it shows the palette, and
// how the palette is shown.
struct ColorRequest {
    int nRequest;
    std::optional<bool> bFontColor;     // left as it is when empty
    std::optional<QString> sLinkPrefix; // left as it is when empty
    QString caption;
    bool modal;
};

// The palette Form2 and its request protocol. A colour button calls
// request() with its row below; the palette's OK then serves
// (nRequest, bFontColor) by the first matching row of the delivery table in
// Palette.cpp: it inserts a text, or stores a result string and paints the
// asking panel's colour label, or stores the rule colour and opens the rule
// dialog. Only OK changes a colour label or a result string.
class Palette : public QObject
{
    Q_OBJECT
public:
    // Command11 of the font panel: the rule colour, then the rule dialog.
    static inline const ColorRequest RuleColor{
        Request::RuleColor, true, {}, QStringLiteral("罫線の色"), true};
    // Command27 and Command23 of the table panel.
    static inline const ColorRequest CellColor{
        Request::CellColor, false, {}, QStringLiteral("セルの色の指定"), true};
    static inline const ColorRequest BorderColor{
        Request::BorderColor, false, {}, QStringLiteral("罫線の色の指定"), true};
    // Command19 of the colour and image panel, by the item of Combo5.
    static inline const ColorRequest BackgroundColor{
        Request::FontOrBackgroundColor, false, {}, QStringLiteral("バックグラウンドカラー"), false};
    static inline const ColorRequest TextColor{
        Request::TextColor, true, {}, QStringLiteral("標準テキストカラ－ "), true};
    static inline const ColorRequest LinkColor{
        Request::LinkColor, {}, QString(), QStringLiteral("リンクカラ－"), true};
    static inline const ColorRequest VisitedLinkColor{Request::LinkColor,
                                                      {},
                                                      QStringLiteral("v"),
                                                      QStringLiteral("キャッシュ済みリンクカラ－"),
                                                      true};
    static inline const ColorRequest ActiveLinkColor{Request::LinkColor,
                                                     {},
                                                     QStringLiteral("a"),
                                                     QStringLiteral("アクティブリンクカラ－"),
                                                     true};
    // Command2 of the colour and image panel.
    static inline const ColorRequest FontColor{
        Request::FontOrBackgroundColor, true, {}, QStringLiteral("フォントカラ－"), true};
    // Command31 of the IE-only panel.
    static inline const ColorRequest MarqueeBackColor{
        Request::MarqueeBackColor, false, {}, QStringLiteral("バックカラ-の指定"), false};
    // Command34 and Command36 of the style sheet panel.
    static inline const ColorRequest StyleTextColor{
        Request::StyleTextColor, true, {}, QStringLiteral("テキストカラ－"), true};
    static inline const ColorRequest StyleBackColor{
        Request::StyleBackColor, false, {}, QStringLiteral("バックカラ－"), true};

    // owner is the main window: it owns the palette and holds the colour
    // labels, found by name.
    Palette(QWidget &owner, Module1 &module, TextBox &Text1, Form5Host &form5);

    // Sets the request, sets the palette's caption (loading the palette the
    // first time) and shows it. While the palette is already open without
    // modality it only comes to the front with the new caption, and its OK
    // then serves this newest request.
    void request(const ColorRequest &request);

    // The palette, loaded on first touch and never unloaded.
    Form2 &form2();

    // Makes `color` the palette's current colour, as if its sliders had
    // been moved there, so that the next request starts from it.
    void showColor(const QColor &color);

private:
    void deliver();

    QWidget &owner;
    Module1 &m;
    TextBox &Text1;
    Form5Host &form5;
    Form2 *palette = nullptr;
};
