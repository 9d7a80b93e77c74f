#pragma once

#include "panels/ColorRequests.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

class Form2;
class Form5Host;
class QWidget;
class TextBox;

// The palette Form2 and its request protocol. A colour button calls
// request() with its row in ColorRequests; the palette's OK then serves
// (nRequest, bFontColor) by the first matching row of the delivery table in
// Palette.cpp: it inserts a text, or stores a result string and paints the
// asking panel's colour label, or stores the rule colour and opens the rule
// dialog. Only OK changes a colour label or a result string.
class Palette : public QObject, public ColorPicker
{
    Q_OBJECT
public:
    // owner is the main window: it owns the palette and holds the colour
    // labels, found by name.
    Palette(QWidget &owner, Module1 &module, TextBox &Text1, Form5Host &form5);

    // Sets the request, sets the palette's caption (loading the palette the
    // first time) and shows it. While the palette is already open without
    // modality it only comes to the front with the new caption, and its OK
    // then serves this newest request.
    void request(const ColorRequest &request) override;

    // The palette, loaded on first touch and never unloaded.
    Form2 &form2();

    // The colours taken this run, newest first, each once, as "#RRGGBB":
    // what the history swatches hold.
    QStringList recentColors() const;

    // Makes `color` the palette's current colour, as if its sliders had
    // been moved there, so that the next request starts from it.
    void showColor(const QColor &color) override;

private:
    void deliver();

    QWidget &owner;
    Module1 &m;
    TextBox &Text1;
    Form5Host &form5;
    Form2 *palette = nullptr;
    int taken = 0; // OKs this run
};
