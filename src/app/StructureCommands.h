#pragma once

#include <QObject>

class EditorWindow;

// The document-structure menu: wraps the selection in html, head, title or
// body, or inserts the empty element at the caret.
class StructureCommands : public QObject
{
    Q_OBJECT
public:
    explicit StructureCommands(EditorWindow &form);

    void mniHTML_Click();
    void mniHEAD_Click();
    void mniTitle_Click();
    void mniBODY_Click();

private:
    void wrapIn(const QString &element);
    EditorWindow &form_;
};
