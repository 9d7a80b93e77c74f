#include "../panels/TagTabDriver.h"
#include "app/TagEditCommand.h"
#include "palette/Form2.h"
#include "palette/Palette.h"
#include "panels/Form5.h"
#include "panels/Form6.h"
#include "panels/PanelShow.h"
#include "panels/SpinScrollBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

// Editing the tag at the caret through the real window: hand-written tags
// in several spellings come up in their panels, are changed through the
// panels' own controls and buttons, and are written back byte for byte as
// one undo step.
class TestEditTag : public QObject, public TagTabDriver
{
    Q_OBJECT

    // Puts `document` with '|' as the caret into the text box and runs the
    // command there.
    void editAt(const QString &document)
    {
        QString text = document;
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        this->text->setWholeText(text);
        this->text->setCaret(int(caret));
        form->action(QStringLiteral("mniEditTag"))->trigger();
    }

    template <class Control> Control *find(const char *name)
    {
        return control<Control>(*form, QString::fromUtf8(name));
    }

    // The document after the replacement, then the undo brings `before`
    // back in one step.
    void checkReplaced(const QString &before, const QString &after)
    {
        QCOMPARE(text->wholeText(), after);
        QVERIFY(!edit()->isEditing());
        text->undo();
        QCOMPARE(text->wholeText(), before);
    }

    QString status() const { return form->statusBar()->currentMessage(); }

    // Answers the next modal dialog with its OK as it stands, and any the
    // OK opens in turn; nothing when no dialog opens.
    void acceptDialogs()
    {
        QTimer::singleShot(0, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (auto *palette = qobject_cast<Form2 *>(dialog)) {
                acceptDialogs();
                palette->Command1->click();
            } else if (auto *rule = qobject_cast<Form5 *>(dialog)) {
                rule->Command1_0->click();
            } else if (auto *prompt = qobject_cast<Form6 *>(dialog)) {
                prompt->Command1_0->click();
            }
        });
    }

    // Presses the button that Ctrl+E put the keyboard on, with Space as a
    // user would, and OK in every dialog it opens, the palette too.
    void pressKeyboardButton()
    {
        QWidget *button = QApplication::focusWidget();
        QVERIFY(qobject_cast<QPushButton *>(button));
        acceptDialogs();
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
        if (Form2 &palette = form->palette->form2(); palette.isVisible())
            palette.Command1->click();
    }
    TagEditCommand *edit() const { return TagEditCommand::of(*form); }

private slots:
    void init() { QVERIFY(start(0, {QStringLiteral("Arial")})); }
    void cleanup() { form.reset(); }

    void shortcutAndMenus()
    {
        QAction *item = form->action(QStringLiteral("mniEditTag"));
        QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        text->setWholeText(QStringLiteral("<ul>x</ul>"));
        text->setCaret(2);
        text->setFocus();
        QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(edit()->isEditing());
        QCOMPARE(status(),
                 QStringLiteral("編集中: <ul>（太枠のボタン［B］で置き換え、Esc で取り消し）"));
    }

    // Ctrl+E typed in the text box puts the keyboard on the button of the
    // panel that builds the tag, on whichever tab, also while the tag tabs
    // are hidden: Space then presses it.
    void keyboardOnThePanel_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tagsHidden");

        QTest::newRow("table") << "<table border=1>"
                               << "Command20" << false;
        QTest::newRow("table, tabs hidden") << "<table border=1>"
                                            << "Command20" << true;
        QTest::newRow("body") << "<body bgcolor=#FFFFFF>"
                              << "Command19" << false;
        QTest::newRow("font colour") << "<font color=red>"
                                     << "Command2" << false;
        QTest::newRow("picture") << "<img src=a.gif>"
                                 << "Command14" << false;
        QTest::newRow("rule") << "<hr size=3>"
                              << "Command11" << false;
        QTest::newRow("heading") << "<h2>"
                                 << "Command8" << false;
        QTest::newRow("form element") << "<input type=text>"
                                      << "Command38" << true;
        QTest::newRow("style") << "<span style=\"color:red\">"
                               << "Command29" << false;
        QTest::newRow("hint") << "<span title=t>"
                              << "Command46" << false;
        QTest::newRow("marquee") << "<marquee>"
                                 << "Command30" << false;
        QTest::newRow("spacer") << "<spacer size=3>"
                                << "cmdNN" << false;
        QTest::newRow("script") << "<script language=JavaScript>"
                                << "Command57" << false;
        QTest::newRow("embed") << "<embed src=a.mid>"
                               << "Command54" << true;
    }

    void keyboardOnThePanel()
    {
        QFETCH(QString, document);
        QFETCH(QString, button);
        QFETCH(bool, tagsHidden);
        if (tagsHidden)
            form->action(QStringLiteral("mniTag"))->trigger();
        text->setWholeText(document);
        text->setCaret(1);
        text->setFocus();
        QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(edit()->isEditing());
        QCOMPARE(QApplication::focusWidget(), find<QWidget>(button.toUtf8().constData()));
    }

    // The text box's context menu, opened by the mouse over its text,
    // offers the command.
    void contextMenu()
    {
        text->setWholeText(QStringLiteral("<table border=1>"));
        text->setCaret(3);
        QAction *chosen = nullptr;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            chosen = menu->actions().last();
            chosen->trigger();
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                text->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(text->viewport(), &click);
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), QStringLiteral("タグを編集(&E)"));
        QVERIFY(edit()->isEditing());
        QCOMPARE(form->TabStrip1->currentIndex(), 1);
    }

    // A page written by hand in many spellings: each tag taken into its
    // panel and written back with nothing changed leaves the page as it
    // was, byte for byte.
    void unchangedInUnchangedOut_data()
    {
        QTest::addColumn<QString>("document"); // '|' marks the caret

        const QStringList tags{
            "<MARQUEE BEHAVIOR=alternate SCROLLAMOUNT=3|>",
            "<HR SIZE=3 WIDTH=\"80%\" NOSHADE|>",
            "<hr|>",
            "<P ALIGN=right|>",
            "<p align='justify'|>",
            "<UL TYPE=square|>",
            "<ol type=\"I\" start=3|>",
            "<FONT COLOR=\"#FF0000\"\r\n      SIZE=\"+1\"|>",
            "<font size=+1 face='ＭＳ ゴシック'|>",
            "<font color=red|>",
            "<BODY BGCOLOR=\"#FFFFFF\" TEXT='#000080' LINK=blue VLINK=\"purple\"|>",
            "<body bgcolor=#ffffcc|>",
            "<div class style|>",
            "<DIV ALIGN=CENTER|>",
            "<H2 ALIGN=center|>",
            "<h3|>",
            "<TABLE BORDER=1 CELLPADDING=5 WIDTH=\"80%\" BGCOLOR=\"#FFFFFF\" SUMMARY='x'|>",
            "<table|>",
            "<TABLE border=150 width=2000|>",
            "<SPAN STYLE=\"COLOR:#FF0000;Font-Size:12pt\" title=x|>",
            "<span title='ひと言'|>",
            "<INPUT TYPE=\"checkbox\" NAME=c VALUE=1 CHECKED|>",
            "<input type=text name=q size=20 maxlength=40 value=\"検索\"|>",
            "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5; URL=next.html\"|>",
            "<META HTTP-EQUIV=keyword CONTENT=\"日記, 写真\"|>",
            "<SCRIPT LANGUAGE=\"JavaScript\" TYPE=\"text/javascript\"|>",
            "<SPACER TYPE=horizontal SIZE=10|>",
            "<MULTICOL COLS=2 GUTTER=10|>",
            "<EMBED SRC=\"a.mid\" AUTOSTART=true HIDDEN|>",
            "<IFRAME SRC=\"a.html\" WIDTH=200 HEIGHT=100 FRAMEBORDER=0|>",
            "<BGSOUND SRC='a.wav' LOOP=-1|>",
            "<A NAME=\"top\"|>",
            "<A HREF=\"#top\"|>",
            "<a href='mailto:me@x.jp'|>",
            "<A HREF=\"http://x.jp/\" TARGET=_blank|>",
        };
        for (const QString &tag : tags)
            QTest::newRow(qPrintable(tag)) << "<P>\r\n" + tag + "text</P>\r\n";
        const QString sheet = QStringLiteral("<STYLE TYPE=\"text/css\">\r\n<!--\r\n%1\r\n-->"
                                             "\r\n</STYLE>");
        QTest::newRow("tag rule") << sheet.arg("BODY {background-color:#FFFFCC|}");
        QTest::newRow("class rule") << sheet.arg(".memo { COLOR: Red; font-size: 10pt |}");
        QTest::newRow("tag and class rule")
            << sheet.arg("H1.big{font-size:24pt;background-image:url(x.gif)|}");
    }

    void unchangedInUnchangedOut()
    {
        QFETCH(QString, document);
        editAt(document);
        QVERIFY(edit()->isEditing());
        pressKeyboardButton();
        QCOMPARE(text->wholeText(), QString(document).remove(u'|'));
        QVERIFY(!text->isUndoAvailable() || !edit()->isEditing());
    }

    // One control changed: only the attribute or declaration it writes
    // changes, in its place and spelling.
    void oneControlChanged()
    {
        // A size over two lines, the colour the font panel does not write.
        const QString font =
            QStringLiteral("<FONT COLOR=\"#FF0000\"\r\n      SIZE=\"+1\">x</FONT>");
        editAt(QStringLiteral("<FONT COLOR=\"#FF0000\"\r\n      SIZE=\"+1\"|>x</FONT>"));
        find<SpinScrollBar>("VScroll1")->setValue(3);
        pressKeyboardButton();
        checkReplaced(font, QStringLiteral("<FONT COLOR=\"#FF0000\"\r\n      SIZE=\"3\">x</FONT>"));

        // A rule's background-color stays background-color; the selector
        // stays as written.
        const QString rule =
            QStringLiteral("<style>\r\nBODY {background-color:#FFFFCC}\r\n</style>");
        editAt(QStringLiteral("<style>\r\nBODY {back|ground-color:#FFFFCC}\r\n</style>"));
        QCOMPARE(m().sStyleBackColor, QStringLiteral("#FFFFCC"));
        onNextModal([](QDialog &dialog) {
            auto &palette = static_cast<Form2 &>(dialog);
            palette.sldRed->setValue(255);
            palette.sldGreen->setValue(255);
            palette.sldBlue->setValue(0);
            palette.Command1->click();
        });
        click(frame(9), QStringLiteral("Command36"));
        click(frame(9), QStringLiteral("Command29"));
        checkReplaced(rule,
                      QStringLiteral("<style>\r\nBODY {background-color:#FFFF00}\r\n</style>"));

        // An attribute the tag lacks follows the case of its names.
        const QString list = QStringLiteral("<UL COMPACT>x</UL>");
        editAt(QStringLiteral("<UL COMPACT|>x</UL>"));
        find<QComboBox>("Combo2")->setCurrentIndex(1); // "a"
        click(frame(2), QStringLiteral("Command25"));
        checkReplaced(list, QStringLiteral("<OL COMPACT TYPE=\"a\">x</OL>"));
    }

    // A table written by hand: the table tab comes up with its values; a
    // changed border replaces the start tag, keeping the attributes the
    // panel does not know in their place and spelling, and the rows.
    void table()
    {
        const QString before = QStringLiteral("<p>\r\n<TABLE Border=3 width='80%' "
                                              "bgcolor=#00FF00 id=main\r\n  onclick=\"go()\">\r\n"
                                              "<tr><td>x</td></tr>\r\n</table>");
        editAt(QStringLiteral("<p>\r\n<TABLE Border=3 wi|dth='80%' bgcolor=#00FF00 id=main\r\n"
                              "  onclick=\"go()\">\r\n<tr><td>x</td></tr>\r\n</table>"));
        QCOMPARE(form->TabStrip1->currentIndex(), 1);
        QCOMPARE(find<SpinScrollBar>("VScroll5")->value(), 3);
        QCOMPARE(find<QLabel>("Label43")->text(), QStringLiteral("3"));
        QCOMPARE(find<QComboBox>("Combo8")->currentIndex(), 1);
        QCOMPARE(find<SpinScrollBar>("VScroll6")->value(), 80);
        QCOMPARE(find<QLabel>("Label42")->text(), QStringLiteral("80"));
        QCOMPARE(find<SpinScrollBar>("VScroll7")->value(), 0);
        QCOMPARE(find<QLabel>("Label51")->text(), QString());
        QCOMPARE(m().sCellColor, QStringLiteral("#00FF00"));
        QCOMPARE(find<QLabel>("Label54")->text(), QStringLiteral("NOTHING"));
        QCOMPARE(status(),
                 QStringLiteral("編集中: <table>（太枠のボタン［B］で置き換え、Esc で取り消し）"));

        find<SpinScrollBar>("VScroll5")->setValue(5);
        click(frame(4), QStringLiteral("Command20"));
        checkReplaced(before,
                      QStringLiteral("<p>\r\n<TABLE Border=5 width='80%' bgcolor=#00FF00 "
                                     "id=main\r\n  onclick=\"go()\">\r\n<tr><td>x</td></tr>\r\n"
                                     "</table>"));
    }

    // In an end tag the start tag of its element is meant, nesting
    // matched; a list written as another kind renames the end tag with it.
    void listFromEndTag()
    {
        const QString before =
            QStringLiteral("<UL>\r\n<li><ol TYPE=i><li>a</ol>\r\n<li>b\r\n</UL>");
        editAt(QStringLiteral("<UL>\r\n<li><ol TYPE=i><li>a</ol>\r\n<li>b\r\n</U|L>"));
        QCOMPARE(form->TabStrip1->currentIndex(), 0);
        QVERIFY(find<QWidget>("Command26")->hasFocus());
        find<QComboBox>("Combo2")->setCurrentIndex(1); // "a"
        click(frame(2), QStringLiteral("Command25"));
        checkReplaced(before,
                      QStringLiteral("<OL TYPE=\"a\">\r\n<li><ol TYPE=i><li>a</ol>\r\n<li>b\r\n"
                                     "</OL>"));

        editAt(QStringLiteral("<UL>\r\n<li><ol TYPE=i><li>a</o|l>\r\n<li>b\r\n</UL>"));
        QCOMPARE(find<QComboBox>("Combo2")->currentText(), QStringLiteral("i"));
    }

    // A picture: its file is offered by the picture dialog, its sizes,
    // unit and alignment by the rule and picture dialog.
    void picture()
    {
        const QString before =
            QStringLiteral("<IMG SRC='a b.gif' ALIGN=right WIDTH=50% HEIGHT=20% alt=\"写真\">");
        editAt(
            QStringLiteral("<IMG SRC='a b.gif' ALIGN=right WIDTH=50% |HEIGHT=20% alt=\"写真\">"));
        services.commonDialog->answerPath(QStringLiteral("/home/u/c.gif"));
        onNextModal([](QDialog &dialog) {
            auto &form5 = static_cast<Form5 &>(dialog);
            QCOMPARE(form5.Combo1->currentIndex(), 1);
            QCOMPARE(form5.VScroll1->value(), 50);
            QCOMPARE(form5.Label4->text(), QStringLiteral("50"));
            QCOMPARE(form5.VScroll2->value(), 20);
            QVERIFY(form5.Option2->isChecked());
            form5.VScroll2->setValue(30);
            form5.Command1_0->click();
        });
        click(frame(0), QStringLiteral("Command14"));
        QCOMPARE(services.commonDialog->shows.back().FileName, QStringLiteral("a b.gif"));
        checkReplaced(before, QStringLiteral("<IMG SRC='/home/u/c.gif' ALIGN=right WIDTH=50% "
                                             "HEIGHT=30% alt=\"写真\">"));
    }

    // Links: the prompt opens with the address, name or title.
    void links_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompted");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");

        QTest::newRow("mail") << "<A HREF='mailto:me@x.jp' class=m>|mail</a>"
                              << "Command32"
                              << "me@x.jp"
                              << "you@x.jp"
                              << "<A HREF='mailto:you@x.jp' class=m>mail</a>";
        QTest::newRow("target") << "<a href=#top>|up</a>"
                                << "Command65"
                                << "top"
                                << "end"
                                << "<a href=#end>up</a>";
        QTest::newRow("point") << "<a\r\nname=\"here\"|>x</a>"
                               << "Command64"
                               << "here"
                               << "there"
                               << "<a\r\nname=\"there\">x</a>";
        QTest::newRow("external") << "<a href=\"http://x.jp/\" target=_blank>|x</a>"
                                  << "Command63"
                                  << "http://x.jp/"
                                  << "https://y.jp/"
                                  << "<a href=\"https://y.jp/\" target=_blank>x</a>";
    }

    void links()
    {
        QFETCH(QString, document);
        QFETCH(QString, button);
        QFETCH(QString, prompted);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        editAt(document);
        QVERIFY(find<QWidget>(button.toUtf8().constData())->hasFocus());
        onNextModal([&](QDialog &dialog) {
            auto &prompt = static_cast<Form6 &>(dialog);
            QCOMPARE(prompt.Text1->text(), prompted);
            prompt.Text1->setText(typed);
            prompt.Command1_0->click();
        });
        click(frame(3), button);
        checkReplaced(QString(document).remove(u'|'), after);
    }

    // A file link: the file dialog offers its file, the prompt its title.
    void fileLink()
    {
        editAt(QStringLiteral("<a href=\"doc/a.html\" title='古い'>|x</a>"));
        services.commonDialog->answerPath(QStringLiteral("/w/b.html"));
        onNextModal([](QDialog &dialog) {
            auto &prompt = static_cast<Form6 &>(dialog);
            QCOMPARE(prompt.Text1->text(), QStringLiteral("古い"));
            prompt.Text1->setText(QStringLiteral("新しい"));
            prompt.Command1_0->click();
        });
        click(frame(3), QStringLiteral("Command16"));
        QCOMPARE(services.commonDialog->shows.back().FileName, QStringLiteral("doc/a.html"));
        QCOMPARE(text->wholeText(), QStringLiteral("<a href=\"/w/b.html\" title='新しい'>x</a>"));
    }

    // Font size from its end tag; the colour the panel does not write stays.
    void font()
    {
        const QString before = QStringLiteral("<font size=2 color=red>x</font>");
        editAt(QStringLiteral("<font size=2 color=red>x</fo|nt>"));
        QCOMPARE(find<SpinScrollBar>("VScroll1")->value(), 2);
        QCOMPARE(find<QLabel>("Label8")->text(), QStringLiteral("2"));
        find<SpinScrollBar>("VScroll1")->setValue(5);
        click(frame(1), QStringLiteral("Command9"));
        checkReplaced(before, QStringLiteral("<font size=5 color=red>x</font>"));
    }

    // A heading becomes another through Combo1; its end tag follows.
    void heading()
    {
        const QString before = QStringLiteral("<H2 class=t>題</H2>");
        editAt(QStringLiteral("<H2| class=t>題</H2>"));
        QCOMPARE(find<QComboBox>("Combo1")->currentIndex(), 1);
        find<QComboBox>("Combo1")->setCurrentIndex(2);
        click(frame(1), QStringLiteral("Command8"));
        checkReplaced(before, QStringLiteral("<H3 class=t>題</H3>"));
    }

    // A body colour: the palette starts from the tag's colour, and its OK
    // sets the attribute in the tag instead of inserting it.
    void bodyColor()
    {
        const QString before = QStringLiteral("<body text=#000000 BGCOLOR=\"#FFFFFF\">");
        editAt(QStringLiteral("<body text=#000000 BGCOLOR=\"#FFFFFF\"|>"));
        QCOMPARE(find<QComboBox>("Combo5")->currentIndex(), 0);
        Form2 &palette = form->palette->form2();
        QCOMPARE(palette.currentColor(), QColor(255, 255, 255));
        click(frame(0), QStringLiteral("Command19")); // not modal
        palette.sldRed->setValue(0);
        palette.Command1->click();
        // The attribute is written as the panel writes it, in its place.
        checkReplaced(before, QStringLiteral("<body text=#000000 BGCOLOR=\"#00FFFF\">"));
    }

    // A rule: the palette asks for its colour, then the rule dialog shows
    // its settings.
    void rule()
    {
        const QString before = QStringLiteral("<p>a<HR size=4 noshade color=\"#102030\">");
        editAt(QStringLiteral("<p>a<HR size=4 noshade color=\"#102030\"|>"));
        onNextModal([](QDialog &dialog) {
            auto &palette = static_cast<Form2 &>(dialog);
            QCOMPARE(palette.currentColor(), QColor(0x10, 0x20, 0x30));
            onNextModal([](QDialog &rule) {
                auto &form5 = static_cast<Form5 &>(rule);
                QVERIFY(form5.Check1->isChecked());
                QCOMPARE(form5.VScroll2->value(), 4);
                QCOMPARE(form5.VScroll1->value(), 0);
                form5.Option3->setChecked(true);
                form5.Command1_0->click();
            });
            palette.Command1->click();
        });
        click(frame(1), QStringLiteral("Command11"));
        checkReplaced(before,
                      QStringLiteral("<p>a<HR size=4 noshade color=\"#102030\" align=\"center\">"));
    }

    // A form element comes up as one to add, with its kind and values.
    void formElement()
    {
        const QString before = QStringLiteral("<INPUT type=text name=q SIZE=20 value='検索'>");
        editAt(QStringLiteral("<INPUT type=text name=q SIZE=20 |value='検索'>"));
        QCOMPARE(form->TabStrip1->currentIndex(), 1);
        QCOMPARE(find<QComboBox>("Combo4")->currentIndex(), 6);
        QVERIFY(find<QRadioButton>("Option2")->isChecked());
        QCOMPARE(find<QScrollBar>("HScroll1")->value(), 20);
        QCOMPARE(find<QLabel>("Label32")->text(), QStringLiteral("20"));
        QCOMPARE(find<QLineEdit>("Text3")->text(), QStringLiteral("検索"));
        find<QScrollBar>("HScroll2")->setValue(40);
        click(frame(5), QStringLiteral("Command38"));
        checkReplaced(before, QStringLiteral("<INPUT type=text name=q SIZE=20 value='検索' "
                                             "maxlength=\"40\">"));
    }

    // A span's style comes up in the style sheet panel as kind 1.
    void styleSpan()
    {
        const QString before =
            QStringLiteral("<span style=\"color:#FF0000; font:12pt\" id=s>x</span>");
        editAt(QStringLiteral("<span style=\"color:#FF0000; font:12pt\" id=s>x</sp|an>"));
        QCOMPARE(form->TabStrip1->currentIndex(), 2);
        QCOMPARE(find<QComboBox>("Combo6")->currentIndex(), 1);
        QCOMPARE(find<QLabel>("Label68")->text(), QStringLiteral("12"));
        QCOMPARE(find<QComboBox>("Label76")->currentText(), QString());
        QCOMPARE(find<QLabel>("Label69")->text(), QString());
        QCOMPARE(m().sStyleTextColor, QStringLiteral("#FF0000"));
        QCOMPARE(find<QLabel>("Label70")->text(), QStringLiteral("NOTHING"));
        find<QScrollBar>("HScroll5")->setValue(14);
        click(frame(9), QStringLiteral("Command29"));
        checkReplaced(before,
                      QStringLiteral("<span style=\"color:#FF0000; font:14pt\" id=s>x</span>"));
    }

    // The declarations the style panel does not write stay, after those it
    // writes, in their order and spelling; so they do when a style
    // attribute alone is set in another panel's tag.
    void styleKeepsOtherDeclarations_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("wholeTag");
        QTest::addColumn<QString>("after");

        QTest::newRow("paragraph")
            << "<P STYLE='margin:0 auto; co|lor:red;font: bold 10px serif' id=a>x</P>" << true
            << "<P STYLE='margin:0 auto; color:red;font: bold 10px serif;font-size:14pt' "
               "id=a>x</P>";
        QTest::newRow("semicolons in quotes and url")
            << "<span style=\"background-image:url(a;b.gif); cursor : pointer;"
               "font-family:'A;B'\">x</sp|an>"
            << true
            << "<span style=\"background-image:url(a;b.gif); cursor : pointer;"
               "font-family:'A;B';font-size:14pt\">x</span>";
        QTest::newRow("double quotes kept")
            << "<span style='quotes:\"«\" \"»\"; font-size:9pt'|>" << true
            << "<span style='quotes:\"«\" \"»\"; font-size:14pt'>";
        QTest::newRow("attribute in a table")
            << "<table border=1 style=\"margin:0;color:red\"|>" << false
            << "<table border=1 style=\"margin:0;color:red;font-size:14pt\">";
    }

    void styleKeepsOtherDeclarations()
    {
        QFETCH(QString, document);
        QFETCH(bool, wholeTag);
        QFETCH(QString, after);
        editAt(document);
        QVERIFY(edit()->isEditing());
        find<QCheckBox>("Check5")->setChecked(wholeTag);
        find<QScrollBar>("HScroll5")->setValue(14);
        click(frame(9), QStringLiteral("Command29"));
        checkReplaced(QString(document).remove(u'|'), after);
    }

    // A rule of a style element comes up in the style sheet panel as a rule
    // to add, of its kind; the panel's rule replaces it, keeping the
    // declarations the panel does not write.
    void styleRules_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("tagItem");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("after");

        const QString sheet = QStringLiteral("<html><style type=\"text/css\">\r\n<!--\r\n"
                                             "  P { color: red; margin: 0 }\r\n"
                                             "  H2.note{font-size:9pt}\r\n"
                                             "  .memo {\r\n    font: 12pt;\r\n"
                                             "    border: none;\r\n  }\r\n-->\r\n</style>");
        const auto at = [&](const char *before) {
            return QString(sheet).insert(sheet.indexOf(QLatin1String(before)), u'|');
        };
        const auto replaced = [&](const QString &rule, const QString &with) {
            return QString(sheet).replace(rule, with);
        };
        QTest::newRow("tag rule") << at("color: red") << 4 << 6 << ""
                                  << "0"
                                  << replaced("P { color: red; margin: 0 }",
                                              "P { color: red; margin: 0;font-size:14pt }");
        QTest::newRow("tag and class rule")
            << at(".note") << 4 << 1 << "note"
            << "9" << replaced("H2.note{font-size:9pt}", "H2.note{font-size:14pt}");
        QTest::newRow("class rule over lines")
            << at("none;") << 3 << 0 << "memo"
            << "12"
            << replaced(".memo {\r\n    font: 12pt;\r\n    border: none;\r\n  }",
                        ".memo {\r\n    font: 14pt;\r\n    border: none;\r\n  }");
        QTest::newRow("start tag: the first rule")
            << at("style type") << 4 << 6 << ""
            << "0"
            << replaced("P { color: red; margin: 0 }",
                        "P { color: red; margin: 0;font-size:14pt }");
        QTest::newRow("end tag: the first rule")
            << at("style>") << 4 << 6 << ""
            << "0"
            << replaced("P { color: red; margin: 0 }",
                        "P { color: red; margin: 0;font-size:14pt }");
    }

    void styleRules()
    {
        QFETCH(QString, document);
        QFETCH(int, kind);
        QFETCH(int, tagItem);
        QFETCH(QString, className);
        QFETCH(QString, size);
        QFETCH(QString, after);
        editAt(document);
        QVERIFY(edit()->isEditing());
        QCOMPARE(form->TabStrip1->currentIndex(), 2);
        QVERIFY(find<QWidget>("Command29")->hasFocus());
        QCOMPARE(find<QComboBox>("Combo6")->currentIndex(), kind);
        QVERIFY(find<QRadioButton>("Option4")->isChecked());
        if (kind == 4)
            QCOMPARE(find<QComboBox>("Combo7")->currentIndex(), tagItem);
        QCOMPARE(find<QLineEdit>("Text4")->text(), className);
        QCOMPARE(find<QLabel>("Label68")->text(), size);
        QVERIFY(status().startsWith(QStringLiteral("編集中: ")));
        find<QScrollBar>("HScroll5")->setValue(14);
        click(frame(9), QStringLiteral("Command29"));
        checkReplaced(QString(document).remove(u'|'), after);
    }

    // Written as a whole style element ("新規"), the rule still replaces
    // the rule alone; another style kind's text ends the editing and is
    // inserted as usual.
    void styleRuleOptions()
    {
        const QString before = QStringLiteral("<style>.a{color:red}</style>");
        editAt(QStringLiteral("<style>.a{co|lor:red}</style>"));
        find<QRadioButton>("Option3")->click();
        find<QLineEdit>("Text4")->setText(QStringLiteral("b"));
        click(frame(9), QStringLiteral("Command29"));
        checkReplaced(before, QStringLiteral("<style>.b{color:red}</style>"));

        editAt(QStringLiteral("<style>.a{co|lor:red}</style>"));
        showComboItem(*find<QComboBox>("Combo6"), 1); // a span's style, to add
        click(frame(9), QStringLiteral("Command29"));
        QVERIFY(!edit()->isEditing());
        QCOMPARE(text->wholeText(), QStringLiteral("<style>.a{cocolor:redlor:red}</style>"));
    }

    // Rules the panel does not build, and a caret between rules.
    void styleRulesRefused_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("message");
        QTest::newRow("other element")
            << "<style>div { co|lor: red }</style>" << TagEditCommand::kNotEditable;
        QTest::newRow("id") << "<style>#top { co|lor: red }</style>"
                            << TagEditCommand::kNotEditable;
        QTest::newRow("pseudo-class")
            << "<style>a:hover{|}</style>" << TagEditCommand::kNotEditable;
        QTest::newRow("no rule") << "<sty|le></style>" << TagEditCommand::kNotEditable;
        QTest::newRow("between rules") << "<style>p{} | .a{}</style>" << TagEditCommand::kNoTag;
    }

    void styleRulesRefused()
    {
        QFETCH(QString, document);
        QFETCH(QString, message);
        editAt(document);
        QVERIFY(!edit()->isEditing());
        QCOMPARE(status(), message);
    }

    // Tags of the fourth and fifth tabs, each changed through one control.
    void otherTabs_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");

        QTest::newRow("marquee") << "<MARQUEE loop=infinite behavior=alternate|>x</MARQUEE>" << 3
                                 << "VScroll14" << 11 << 3 << 6 << "Command30"
                                 << "<MARQUEE loop=3 behavior=alternate>x</MARQUEE>";
        QTest::newRow("spacer") << "<spacer type=vertical size=12|>" << 3 << "vscSpacer" << 12 << 30
                                << 10 << "cmdNN"
                                << "<spacer type=vertical size=30>";
        QTest::newRow("refresh") << "<meta http-equiv=Refresh content=\"5; URL=a.html\"|>" << 4
                                 << "VScroll16" << 5 << 9 << 8 << "Command58"
                                 << "<meta http-equiv=Refresh content=\"9;url=a.html\">";
        QTest::newRow("embed") << "<EMBED src=m.dcr width=40 height=30 loop=true|>" << 4
                               << "HScroll8" << 30 << 0 << 7 << "Command54"
                               << "<EMBED src=m.dcr width=40 loop=true>";
    }

    void otherTabs()
    {
        QFETCH(QString, document);
        QFETCH(int, tab);
        QFETCH(QString, bar);
        QFETCH(int, shown);
        QFETCH(int, set);
        QFETCH(int, frame);
        QFETCH(QString, button);
        QFETCH(QString, after);
        editAt(document);
        QCOMPARE(form->TabStrip1->currentIndex(), tab);
        auto *scroll = find<QScrollBar>(bar.toUtf8().constData());
        QCOMPARE(scroll->value(), shown);
        scroll->setValue(set);
        click(this->frame(frame), button);
        checkReplaced(QString(document).remove(u'|'), after);
    }

    // What ends the editing: Esc, the caret leaving the tag, typing
    // elsewhere; afterwards the button inserts as usual.
    void endingTheEditing()
    {
        editAt(QStringLiteral("<ul>|</ul>x"));
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(!edit()->isEditing());
        QCOMPARE(status(), QString());

        editAt(QStringLiteral("<ul>|</ul>x"));
        text->setCaret(1);
        QVERIFY(edit()->isEditing());
        text->setCaret(10);
        QTRY_VERIFY(!edit()->isEditing());
        click(frame(2), QStringLiteral("Command24"));
        QCOMPARE(text->wholeText(), QStringLiteral("<ul></ul>x<ul></ul>"));

        editAt(QStringLiteral("<ul>|</ul>x"));
        text->setSelection(10, 0);
        text->replaceSelection(QStringLiteral("y"));
        QVERIFY(!edit()->isEditing());
    }

    // However the editing ends, the panel's controls and the colours they
    // stand for return to what they held before, and the keyboard goes
    // back to the text at the caret; meanwhile the button that rewrites
    // the tag is the default one and the status bar names it.
    void panelsRestored_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("applied") << "applied";
        QTest::newRow("caret moved") << "caret moved";
        QTest::newRow("another edit") << "another edit";
    }

    void panelsRestored()
    {
        QFETCH(QString, ending);
        auto *border = find<SpinScrollBar>("VScroll5");
        auto *width = find<SpinScrollBar>("VScroll6");
        auto *unit = find<QComboBox>("Combo8");
        auto *cellColor = find<QLabel>("Label51");
        auto *button = find<QPushButton>("Command20");
        const int borderBefore = border->value();
        const int widthBefore = width->value();
        const int unitBefore = unit->currentIndex();
        const QString colorBefore = m().sCellColor;
        const QColor paletteBefore = form->palette->form2().currentColor();

        editAt(
            QStringLiteral("<p>x</p><TABLE BORDER=7 WIDTH=\"80%\" BGCOLOR=#00FF00|>\r\n</TABLE>"));
        QCOMPARE(border->value(), 7);
        QCOMPARE(width->value(), 80);
        QCOMPARE(cellColor->text(), QString());
        QVERIFY(button->isDefault());
        QCOMPARE(status(),
                 QStringLiteral("編集中: <table>（太枠のボタン［B］で置き換え、Esc で取り消し）"));
        if (ending == u"Esc") {
            QTest::keyClick(button, Qt::Key_Escape);
        } else if (ending == u"applied") {
            pressKeyboardButton();
        } else if (ending == u"caret moved") {
            text->setFocus();
            text->setCaret(1);
        } else {
            text->setCaret(1);
            form->action(QStringLiteral("mniEditTag"))->trigger();
            QVERIFY(edit()->isEditing());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(!edit()->isEditing());
        QCOMPARE(border->value(), borderBefore);
        QCOMPARE(width->value(), widthBefore);
        QCOMPARE(unit->currentIndex(), unitBefore);
        QCOMPARE(cellColor->text(), QStringLiteral("NOTHING"));
        QCOMPARE(m().sCellColor, colorBefore);
        QCOMPARE(form->palette->form2().currentColor(), paletteBefore);
        QVERIFY(!button->isDefault());
        QCOMPARE(QApplication::focusWidget(), text);
        // A new table starts from the panel's own values.
        text->setWholeText(QString());
        click(frame(4), QStringLiteral("Command20"));
        QVERIFY(
            text->wholeText().startsWith(QStringLiteral("<table  width=\"%1\"").arg(widthBefore)));
    }

    // A tag no panel builds, text, a tag too long: a message, no change.
    void refused_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("message");
        QTest::newRow("no panel") << "<em|>x</em>" << TagEditCommand::kNotEditable;
        QTest::newRow("unknown input") << "<input type=file|>" << TagEditCommand::kNotEditable;
        QTest::newRow("text") << "<p>a|b</p>" << TagEditCommand::kNoTag;
        QTest::newRow("too long") << "<img alt=\"" + QString(70000, u'x') + "|\">"
                                  << TagEditCommand::kTooLong;
    }

    void refused()
    {
        QFETCH(QString, document);
        QFETCH(QString, message);
        editAt(document);
        QVERIFY(!edit()->isEditing());
        QCOMPARE(status(), message);
        QCOMPARE(form->TabStrip1->currentIndex(), 0);
        QCOMPARE(text->wholeText(), QString(document).remove(u'|'));
    }
};

QTEST_MAIN(TestEditTag)
#include "tst_edittag.moc"
