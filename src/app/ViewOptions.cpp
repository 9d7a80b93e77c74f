/*
 * Creates the six editor helpers on the window's text box or window, then one stored View toggle
 * for each. The helpers must exist first, since each toggle applies its stored state as it is
 * added.
 */
#include "app/ViewOptions.h"

#include "app/AppWindow.h"
#include "app/StatusBar.h"
#include "app/ViewToggle.h"
#include "app/WideEditor.h"
#include "app/WordWrap.h"
#include "editor/HtmlColouring.h"
#include "editor/LineNumberMargin.h"
#include "editor/TagMatch.h"

ViewOptions::ViewOptions(AppWindow &form) : QObject(&form.widget())
{
    colouring = new HtmlColouring(form.textBox());
    lineNumbers = new LineNumberMargin(form.textBox());
    statusBar = new DocumentStatusBar(form);
    wordWrap = new WordWrap(form);
    wideEditor = new WideEditor(form);
    tagMatch = new TagMatchHighlight(form.textBox());

    // Each toggle is inserted above the same separator, so they list in the order added here.
    addViewToggle(form, {"mniColor", "HTMLの色分け(&C)", "HtmlColouring", true}, [this](bool on) {
        colouring->setEnabled(on);
        return on;
    });
    addViewToggle(form, {"mniLineNumber", "行番号(&L)", "LineNumbers", true}, [this](bool on) {
        lineNumbers->setShown(on);
        return on;
    });
    addViewToggle(form, {"mniStatusBar", "ステータスバー(&S)", "StatusBar", true}, [this](bool on) {
        statusBar->setShown(on);
        return on;
    });
    // Word wrap and the wide text box return what they applied; word wrap can refuse, and the menu
    // item then shows off.
    addViewToggle(form, {"mniWrap", "右端で折り返す(&R)", "WordWrap", false},
                  [this](bool on) { return wordWrap->apply(on); });
    addViewToggle(form, {"mniWide", "テキスト欄を広く(&E)", "WideEditor", true},
                  [this](bool on) { return wideEditor->apply(on); });
    addViewToggle(form, {"mniTagMatch", "対応するタグを強調(&M)", "TagMatch", true},
                  [this](bool on) {
                      tagMatch->setEnabled(on);
                      return on;
                  });
}
