#pragma once

#include "../ModalDialogs.h"
#include "app/Form1.h"
#include "editor/TextBox.h"
#include "platform/scripted/ScriptedServices.h"

#include <QGroupBox>
#include <memory>

// The whole main window on scripted services, shown and active, with the
// document "xabcx", for tests that drive a tag panel by its controls' names.
class PanelFixture : public QObject
{
protected:
    ScriptedServices services;
    std::unique_ptr<Form1> form;
    TextBox *text = nullptr;

    // Builds the window afresh; start-up fills the font lists from fonts.
    void start(const QStringList &fonts = {})
    {
        services = ScriptedServices();
        services.fonts->fonts = fonts;
        form = std::make_unique<Form1>(services.services());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        text = form->Text1;
        text->setWholeText(QStringLiteral("xabcx"));
    }
    // A table of buttons that insert text: one row per button.
    static void addButtonColumns()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("withSelection");
        QTest::addColumn<int>("caretWith");
        QTest::addColumn<QString>("withoutSelection");
        QTest::addColumn<int>("caretWithout");
    }

    // Clicks the row's button with abc selected in xabcx, then with the caret
    // after the first x, and checks the document and the caret each time.
    void checkButtonRow(QGroupBox &panel)
    {
        QFETCH(QString, button);
        QFETCH(QString, withSelection);
        QFETCH(int, caretWith);
        QFETCH(QString, withoutSelection);
        QFETCH(int, caretWithout);

        text->setSelection(1, 3);
        click(panel, button);
        QCOMPARE(text->wholeText(), withSelection);
        QCOMPARE(text->caret(), caretWith);
        QCOMPARE(text->selLength(), 0);
        QVERIFY(text->hasFocus());
        QVERIFY(m().bModified);

        text->setWholeText(QStringLiteral("xabcx"));
        text->setCaret(1);
        click(panel, button);
        QCOMPARE(text->wholeText(), withoutSelection);
        QCOMPARE(text->caret(), caretWithout);
    }

    QGroupBox &frame(int index) { return *form->Frame1[std::size_t(index)]; }
    Module1 &m() { return form->module1(); }
};
