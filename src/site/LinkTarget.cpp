/*
 * Sorts a link target, as written in a page, into a LinkTarget form, and gives helpers to decode,
 * percent-encode and relate site paths. readLinkTarget tries, in order, Windows full paths,
 * scheme-relative targets, http and https, file:, any other scheme, and finally a path on the site
 * split at '?' and '#'.
 */
#include "site/LinkTarget.h"

#include <QStringList>
#include <QUrl>

namespace
{

bool isDriveLetterPath(QStringView target)
{
    // An ASCII letter, a colon, then a slash or a backslash: "C:\a" and "c:/a" match, while "C:a"
    // does not.
    return target.size() >= 3 && target[0].isLetter() && target[0].unicode() < 0x80 &&
           target[1] == u':' && (target[2] == u'\\' || target[2] == u'/');
}

// The scheme of "scheme:..." in lower case; empty for none.
QString schemeOf(QStringView target)
{
    // The first character must be an ASCII letter; later ones may also be digits, '+', '-' or '.'.
    // Any other character before the colon means no scheme, so "a b:c" has none, and neither does
    // ":x".
    for (qsizetype at = 0; at < target.size(); ++at) {
        const QChar c = target[at];
        if (c == u':')
            return at > 0 ? target.left(at).toString().toLower() : QString();
        const bool allowed = (c.unicode() < 0x80 && c.isLetter()) ||
                             (at > 0 && ((c.unicode() < 0x80 && c.isDigit()) || c == u'+' ||
                                         c == u'-' || c == u'.'));
        if (!allowed)
            return {};
    }
    return {};
}

} // namespace

LinkTarget readLinkTarget(QStringView written)
{
    LinkTarget target;
    const QStringView trimmed = written.trimmed();
    if (trimmed.isEmpty())
        return target;
    // The offset of the first non-blank character, so that pathEnd counts in the units of
    // `written`, leading blanks included.
    const qsizetype lead = written.indexOf(trimmed.front());

    // Drive letters are tested before schemes, since "C:/x" would otherwise read as the scheme
    // "c".
    if (isDriveLetterPath(trimmed) || trimmed.startsWith(u"\\\\")) {
        target.form = LinkTarget::Form::FullPath;
        target.path = trimmed.toString().replace(u'\\', u'/');
        target.pathEnd = written.size();
        return target;
    }
    if (trimmed.startsWith(u"//")) {
        target.form = LinkTarget::Form::External;
        return target;
    }
    const QString scheme = schemeOf(trimmed);
    if (scheme == u"http" || scheme == u"https") {
        target.form = LinkTarget::Form::External;
        return target;
    }
    if (scheme == u"file") {
        target.form = LinkTarget::Form::FullPath;
        QString path = decodedLinkText(trimmed.mid(5)).replace(u'\\', u'/');
        // file:///C:/x, file://localhost/x, file:/x
        if (path.startsWith(u"//")) {
            const qsizetype slash = path.indexOf(u'/', 2);
            path = slash < 0 ? QString() : path.mid(slash);
        }
        if (path.size() >= 3 && path[0] == u'/' && path[2] == u':')
            path.remove(0, 1);
        target.path = path;
        target.pathEnd = written.size();
        return target;
    }
    if (!scheme.isEmpty())
        return target; // mailto:, javascript:, data:, tel:, ...

    qsizetype end = trimmed.size();
    const qsizetype query = trimmed.indexOf(u'?');
    const qsizetype hash = trimmed.indexOf(u'#');
    if (query >= 0)
        end = query;
    if (hash >= 0 && hash < end)
        end = hash;
    const QStringView path = trimmed.left(end);
    // For a local path this ends before the '?' or '#'; full paths set it to the end of `written`.
    target.pathEnd = lead + end;
    if (hash >= 0) {
        target.hasFragment = true;
        target.fragment = decodedLinkText(trimmed.mid(hash + 1));
    }
    // "#top" or "?q" alone refers to the page itself.
    if (path.isEmpty()) {
        target.form = LinkTarget::Form::SamePage;
        return target;
    }
    for (const QChar c : path) {
        if (c == u' ')
            target.hasBlank = true;
        else if (c.unicode() >= 0x80)
            target.hasNonAscii = true;
    }
    target.form = LinkTarget::Form::Local;
    target.path = decodedLinkText(path);
    return target;
}

QString decodedLinkText(QStringView text)
{
    if (!text.contains(u'%'))
        return text.toString();
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString relativeLink(const QString &fromFile, const QString &toFile)
{
    QStringList from = fromFile.split(u'/');
    from.removeLast();
    const QStringList to = toFile.split(u'/');
    qsizetype same = 0;
    // `same + 1 < to.size()` keeps the target's file name out of the common folders. From
    // "sub/page.html" to "img/a.gif", `from` is ["sub"] and `same` stays 0, giving "../img/a.gif".
    // From "a.html" to "x/b.gif" it gives "x/b.gif".
    while (same < from.size() && same + 1 < to.size() && from[same] == to[same])
        ++same;
    QStringList parts;
    for (qsizetype i = same; i < from.size(); ++i)
        parts << QStringLiteral("..");
    for (qsizetype i = same; i < to.size(); ++i)
        parts << to[i];
    return parts.join(u'/');
}

QString encodedLinkPath(const QString &path)
{
    // '/', the sub-delimiters, ':' and '@' stay as they are, along with the letters, digits and
    // "-._~" that toPercentEncoding never escapes. The result is all ASCII, so Latin-1 reads it
    // exactly.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@"));
}
