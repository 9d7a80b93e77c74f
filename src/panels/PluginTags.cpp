/*
 * Writes the plug-in embed tag and reads such a tag back into settings.
 */
#include "panels/PluginTags.h"

#include "panels/StartTag.h"
#include "panels/TagAttributes.h"

TagPair buildPluginTag(const PluginSettings &settings, const QString &sel)
{
    // The file is written as given. For example, width 320 and height 0 give <embed src="x"
    // width="320">, and the dropped height reads back as 0.
    QString open = QStringLiteral("<embed src=\"%1\"").arg(settings.file);
    if (settings.width != 0)
        open += QStringLiteral(" width=\"%1\"").arg(settings.width);
    if (settings.height != 0)
        open += QStringLiteral(" height=\"%1\"").arg(settings.height);
    return wrapTag(open + QStringLiteral(">\r\n<noembed>"), sel, QStringLiteral("</noembed>"));
}

PluginSettings readPlugin(const StartTag &tag)
{
    return {tag.text(u"src"), numberAttribute(tag, "width"), numberAttribute(tag, "height")};
}
