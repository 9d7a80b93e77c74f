#pragma once

#include <QObject>

class EditorWindow;
class QMenu;
class QWidget;

// The text box's context menu: the Edit menu's commands in Japanese, each
// enabled as its item in the Edit menu is and doing what it does, and
// "タグを編集" last.
class TextBoxMenu : public QObject
{
    Q_OBJECT
public:
    explicit TextBoxMenu(EditorWindow &form);

    // The menu as it would show now, owned by `parent`.
    QMenu *build(QWidget *parent) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditorWindow &form_;
};
