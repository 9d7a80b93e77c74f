#include "app/WideEditor.h"

#include "app/Form1.h"
#include "editor/TextBox.h"

#include <QAction>
#include <QTabWidget>

WideEditor::WideEditor(Form1 &form) : QObject(&form), form_(form)
{
    const auto widgets = tagWidgets();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        usualLeft_[i] = widgets[i]->x();
    gap_ = form.TabStrip1->x() - form.Text1->geometry().right() - 1;
}

std::array<QWidget *, 6> WideEditor::tagWidgets() const
{
    return {form_.TabStrip1, form_.Picture1, form_.Picture2,
            form_.Picture9,  form_.picNN,    form_.Picture18};
}

bool WideEditor::apply(bool wide)
{
    const bool wasWide = wide_;
    wide_ = wide;
    if (wide) {
        relayout();
    } else if (wasWide) {
        const auto widgets = tagWidgets();
        for (std::size_t i = 0; i < widgets.size(); ++i)
            widgets[i]->move(usualLeft_[i], widgets[i]->y());
        // The tag-tab rule gives the text box its usual width again.
        form_.mniTag_Click();
    }
    return wide;
}

void WideEditor::relayout()
{
    if (!wide_)
        return;
    const int clientWidth = form_.centralWidget()->width();
    // Never left of the usual place, so a narrow window keeps the usual layout.
    const int shift = std::max(0, clientWidth - form_.TabStrip1->width() - usualLeft_[0]);
    const auto widgets = tagWidgets();
    for (std::size_t i = 0; i < widgets.size(); ++i)
        widgets[i]->move(usualLeft_[i] + shift, widgets[i]->y());
    TextBox &box = *form_.Text1;
    const bool tagsShown = form_.action(QStringLiteral("mniTag"))->isChecked();
    const int width = tagsShown ? form_.TabStrip1->x() - gap_ - box.x() : clientWidth - box.x();
    box.resize(width, box.height());
}
