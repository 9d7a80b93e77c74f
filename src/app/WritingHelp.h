#pragma once

#include <QObject>

#include <functional>
#include <memory>

class AppWindow;
class CommonDialog;
struct DocumentFormat;
class TagAssist;
class TextBox;

// The Tools menu's writing help: completion and end tags as one types,
// character references, the colour at the caret and relative links. Items
// that toggle keep their state in the settings store.
class WritingHelp : public QObject
{
    Q_OBJECT
public:
    explicit WritingHelp(AppWindow &form);
    // The shared dialog outlives the window: it forgets the document.
    ~WritingHelp() override;

    void mniToEntity_Click();
    void mniFromEntity_Click();
    void mniEditColour_Click();

private:
    void convertReferences(QString (*convertSelection)(QStringView, const DocumentFormat &),
                           const std::function<QString(QStringView)> &convertPiece);
    // Enables the colour item while the caret is on a colour value.
    void updateColourItem();

    AppWindow &form_;
    TextBox &Text1;
    TagAssist *assist_ = nullptr;
    // Where the panels choose files; it may outlive the window.
    std::shared_ptr<CommonDialog> dialog_;
};
