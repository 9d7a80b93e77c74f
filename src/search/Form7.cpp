#include "search/Form7.h"

#include "editor/BusyCursor.h"
#include "editor/EditorWindow.h"
#include "editor/TextBox.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "search/DocumentSearch.h"
#include "search/ReplaceAllInDocument.h"
#include "search/SearchDialogWindow.h"
#include "search/SearchEngine.h"
#include "search/SearchField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

QLabel *newLabel(QWidget *parent, const QString &objectName, const QString &caption, int leftTwips,
                 int topTwips, QLineEdit *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(objectName);
    label->move(twips(leftTwips), twips(topTwips));
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

QPushButton *newButton(QWidget *parent, const QString &objectName, const QString &caption,
                       int leftTwips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(twipsRect(leftTwips, 975, 1215, 390));
    return button;
}

} // namespace

Form7::Form7(EditorWindow &window) : QDialog(&window.widget()), window_(window)
{
    setObjectName(QStringLiteral("Form7"));
    setUpSearchDialog(*this, QStringLiteral("文字列の置換"), 5370, 1425);

    txtSerch = newSearchField(this, QStringLiteral("txtSerch"), twipsRect(1500, 150, 3750, 315));
    txtReplace =
        newSearchField(this, QStringLiteral("txtReplace"), twipsRect(1500, 525, 3765, 315));
    lblSerch = newLabel(this, QStringLiteral("lblSerch"), QStringLiteral("検索文字列(&F)："), 150,
                        225, txtSerch);
    lblReplace = newLabel(this, QStringLiteral("lblReplace"), QStringLiteral("置換文字列(&I)："),
                          225, 600, txtReplace);

    Command1 = newButton(this, QStringLiteral("Command1"), QStringLiteral("置換(&R)"), 1500);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    Command2 = newButton(this, QStringLiteral("Command2"), QStringLiteral("全て置換(&A)"), 2775);
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
    Command3 = newButton(this, QStringLiteral("Command3"), QStringLiteral("キャンセル"), 4050);
    connect(Command3, &QPushButton::clicked, this, &Form7::Command3_Click);

    Form_Load();
}

void Form7::Form_Load()
{
    txtSerch->setText(window_.textBox().selText());
    txtSerch->selectAll();
}

void Form7::showReplaceDone()
{
    window_.services().messageBox->show(QStringLiteral("文書の置換が終わりました。"),
                                        MsgIcon::Information, MsgButtons::OK,
                                        QStringLiteral("置換の終了"));
}

// The replace step: replaces the selection when it is the search text, then
// selects the next occurrence after it.
void Form7::Command1_Click()
{
    if (txtSerch->text().isEmpty()) {
        showNoSearchText(*window_.services().messageBox);
        return;
    }
    const QString search = txtSerch->text();
    const QString replacement = txtReplace->text();
    TextBox &document = window_.textBox();
    qsizetype start;
    if (document.selText() == search) {
        document.replaceSelection(replacement);
        start = document.caret();
    } else {
        start = document.selStart();
    }
    const qsizetype found = findInDocument(document, search, start);
    bFound = found >= 0;
    if (bFound)
        document.setSelection(int(found), int(search.size()));
    else
        showReplaceDone();
    document.takeFocus();
}

// Replace All leaves what repeating the replace step from the top would:
// every occurrence replaced, each search resuming after the replacement just
// inserted, the caret after the last one, and one closing message. It is
// computed in one pass, without the step's repeated searches, and is one
// undo step.
void Form7::Command2_Click()
{
    if (txtSerch->text().isEmpty()) {
        showNoSearchText(*window_.services().messageBox);
        return;
    }
    {
        const BusyCursor busy;
        replaceAllInDocument(window_.textBox(), txtSerch->text(), txtReplace->text());
    }
    bFound = false;
    showReplaceDone();
    window_.textBox().takeFocus();
}

// Esc and the close box close the dialog the same way. It is destroyed on
// close, so the next Open loads it afresh.
void Form7::Command3_Click()
{
    close();
}
