#pragma once

#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

// The main window on scripted services, shown and active on one of its tag
// tabs with the document "xabcx", for driving that tab's panels by their
// controls' names. A test holds one, or derives from it beside QObject.
class TagTabDriver
{
public:
    ScriptedServices services;
    std::unique_ptr<Form1> form;
    TextBox *text = nullptr;

    // A fresh window showing the tab (0-based), whose start-up fills the
    // font lists from `fonts` and prefers the family names `japanese`; false
    // when it never became active, so that focus cannot be checked.
    bool start(int tab, const QStringList &fonts = {}, const QStringList &japanese = {})
    {
        services = ScriptedServices();
        services.fonts->fonts = fonts;
        services.fonts->japanese = japanese;
        form = std::make_unique<Form1>(services.services());
        form->show();
        form->activateWindow();
        form->TabStrip1->setCurrentIndex(tab);
        text = form->Text1;
        text->setWholeText(QStringLiteral("xabcx"));
        return QTest::qWaitForWindowActive(form.get());
    }

    QGroupBox &frame(int index) { return *form->Frame1[std::size_t(index)]; }
    Module1 &m() { return form->module1(); }

    // Clicks the button with the caret after the first x of xabcx and
    // returns the document.
    QString clickAtCaret(QWidget &frame, const QString &button)
    {
        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(1);
        click(frame, button);
        return text->wholeText();
    }

    // Clicks the button with abc selected in xabcx and returns the document.
    QString clickOverSelection(QWidget &frame, const QString &button)
    {
        text->setWholeText(QStringLiteral("xabcx"));
        text->setSelection(1, 3);
        click(frame, button);
        return text->wholeText();
    }

    // One button with abc selected, then with the caret after the first x:
    // the document, the caret, the focus and the modified flag.
    void checkButton(QWidget &frame, const QString &button, const QString &withSelection,
                     int caretWith, const QString &withoutSelection, int caretWithout)
    {
        QCOMPARE(clickOverSelection(frame, button), withSelection);
        QCOMPARE(text->caret(), caretWith);
        QCOMPARE(text->selLength(), 0);
        QVERIFY(text->hasFocus());
        QVERIFY(m().bModified);
        QCOMPARE(clickAtCaret(frame, button), withoutSelection);
        QCOMPARE(text->caret(), caretWithout);
    }

    // A table of buttons that insert text, one row per button, for
    // checkButtonRow().
    static void addButtonColumns()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("withSelection");
        QTest::addColumn<int>("caretWith");
        QTest::addColumn<QString>("withoutSelection");
        QTest::addColumn<int>("caretWithout");
    }

    // checkButton() for the current row of that table.
    void checkButtonRow(QWidget &frame)
    {
        QFETCH(QString, button);
        QFETCH(QString, withSelection);
        QFETCH(int, caretWith);
        QFETCH(QString, withoutSelection);
        QFETCH(int, caretWithout);
        checkButton(frame, button, withSelection, caretWith, withoutSelection, caretWithout);
    }
};

// What a control shows as its caption: a button's, a text box's or a
// label's text.
inline QString captionOf(QWidget &control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&control))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(&control))
        return box->text();
    if (auto *label = qobject_cast<QLabel *>(&control))
        return label->text();
    qFatal("%s has no caption", qPrintable(control.objectName()));
}

// A data table of controls by frame and name with the captions they show.
inline void captionColumns()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
}

template <std::size_t N> void captionRows(int frame, const char *const (&rows)[N][2])
{
    for (const auto &row : rows)
        QTest::addRow("%s", row[0]) << frame << row[0] << QString::fromUtf8(row[1]);
}
