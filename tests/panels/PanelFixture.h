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
    QGroupBox &frame(int index) { return *form->Frame1[std::size_t(index)]; }
    Module1 &m() { return form->module1(); }
};
