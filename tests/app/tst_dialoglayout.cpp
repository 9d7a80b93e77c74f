#include "app/Form4.h"
#include "editor/TextBox.h"
#include "palette/Form2.h"
#include "panels/Form5.h"
#include "panels/Module1.h"
#include "platform/scripted/ScriptedServices.h"
#include "preview/Form3.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace
{

QLabel *label(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QString::fromUtf8(name));
}

// The whole caption is drawn: the label is as wide as its text.
bool wholeCaption(const QLabel &caption)
{
    return caption.width() >= caption.sizeHint().width() &&
           caption.height() >= caption.sizeHint().height();
}

} // namespace

// Captions stay whole in the fonts a Japanese desktop has, whose glyphs are
// wider and taller than the dialogs' original room.
class TestDialogLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void pictureDialogShowsTheColons();
    void browserCaptionClearsItsField();
    void aboutAddressesKeepAMargin();
    void paletteFitsItsFont();
};

void TestDialogLayout::pictureDialogShowsTheColons()
{
    Module1 module;
    TextBox text;
    Form5 dialog(module, text, nullptr);
    for (const auto &[caption, value] :
         {std::pair{"Label2", "Label4"}, std::pair{"Label1", "Label3"}}) {
        QVERIFY2(wholeCaption(*label(dialog, caption)), caption);
        QVERIFY2(label(dialog, caption)->geometry().right() < label(dialog, value)->x(), caption);
    }
    QCOMPARE(label(dialog, "Label4")->x(), label(dialog, "Label3")->x());
}

void TestDialogLayout::browserCaptionClearsItsField()
{
    ScriptedServices twins;
    Form3 dialog(*twins.commonDialog, *twins.settings);
    QLabel *caption = label(dialog, "Label1");
    QVERIFY(wholeCaption(*caption));
    QVERIFY(caption->y() >= 0);
    QVERIFY(caption->geometry().bottom() < dialog.Text1->y());
}

void TestDialogLayout::aboutAddressesKeepAMargin()
{
    Form4 about(QStringLiteral("https://a-rather-long-address.example.org/kelvara/index.html"));
    for (QLabel *line : {about.Label2, about.Label3}) {
        QVERIFY(line->x() > 0);
        QVERIFY(line->geometry().right() < about.width() - 1);
    }
}

// The hexadecimal caption stays whole beside its box; the last swatch and
// the value labels keep the dialog's left margin on the right as well.
void TestDialogLayout::paletteFitsItsFont()
{
    Module1 module;
    Form2 palette(module, nullptr);
    QLabel *caption = label(palette, "Label10");
    QVERIFY(wholeCaption(*caption));
    QVERIFY(caption->geometry().right() < palette.Label9->x());
    const int margin = palette.Label8->x();
    for (QWidget *control :
         {static_cast<QWidget *>(palette.Picture[8]), static_cast<QWidget *>(palette.Picture[17]),
          static_cast<QWidget *>(palette.Label4), static_cast<QWidget *>(palette.Command1)})
        QVERIFY2(control->geometry().right() < palette.width() - margin + 1,
                 qPrintable(control->objectName()));
    QVERIFY(palette.Picture[17]->geometry().bottom() < palette.height() - margin + 1);
}

QTEST_MAIN(TestDialogLayout)
#include "tst_dialoglayout.moc"
