#include "search/frmFind.h"

#include "editor/EditorWindow.h"
#include "editor/TextBox.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "search/FindNext.h"
#include "search/SearchDialogWindow.h"
#include "search/SearchEngine.h"
#include "search/SearchField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace
{

// The left edge of the buttons' column, less a gap.
constexpr int kButtonsLeftTwips = 4200 - 75;

// The twips of the layout were chosen for a smaller dialog font: a check box
// whose caption does not fit grows towards the buttons' column.
void fitCaption(QCheckBox *box)
{
    const int room = twips(kButtonsLeftTwips) - box->x();
    box->resize(std::clamp(box->sizeHint().width(), box->width(), std::max(room, box->width())),
                box->height());
}

} // namespace

frmFind::frmFind(EditorWindow &window) : QDialog(&window.widget()), window_(window)
{
    setObjectName(QStringLiteral("frmFind"));
    setUpSearchDialog(*this, QStringLiteral("検索"), 5535, 1200);

    Text1 = newSearchField(this, QStringLiteral("Text1"), twipsRect(75, 75, 3990, 390));

    Command1 = new QPushButton(QStringLiteral("検索(&F)"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(4200, 75, 1215, 390));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmFind::Command1_Click);

    Command2 = new QPushButton(QStringLiteral("キャンセル"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twipsRect(4200, 525, 1215, 390));
    connect(Command2, &QPushButton::clicked, this, &frmFind::Command2_Click);

    Check1 = new QCheckBox(QStringLiteral("大/小文字、カナ/ひらがなを区別(&K)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(twipsRect(75, 525, 3090, 240));

    Check2 = new QCheckBox(QStringLiteral("ファイルの先頭から検索(&T)"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setGeometry(twipsRect(75, 825, 2415, 315));
    fitCaption(Check1);
    fitCaption(Check2);

    Form_Load();
}

void frmFind::Form_Load()
{
    Text1->setText(window_.textBox().selText());
    Text1->selectAll();
    Check2->setChecked(true);
}

void frmFind::Command1_Click()
{
    MessageBoxService &messages = *window_.services().messageBox;
    if (Text1->text().isEmpty()) {
        showNoSearchText(messages);
        return;
    }
    const QString pattern = Text1->text();
    TextBox &document = window_.textBox();
    const qsizetype start =
        Check2->isChecked() ? 0 : qsizetype(document.selStart()) + document.selLength();
    const auto comparison =
        Check1->isChecked() ? SearchEngine::Comparison::Exact : SearchEngine::Comparison::Folded;
    selectNextOccurrence(window_, pattern, start, comparison);
    Q_EMIT searched(LastSearch{pattern, comparison});
    Check2->setChecked(false);
    document.takeFocus();
}

// Esc and the close box close the dialog the same way. It is destroyed on
// close, so the next Open loads it afresh.
void frmFind::Command2_Click()
{
    close();
}
