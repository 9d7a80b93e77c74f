#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The script the live preview adds to the page it serves: it listens on the
// reload channel at reloadPath, reloads the page when told that the text has
// changed (or goes to the address it is sent when the document was renamed),
// and scrolls the reloaded page back to where the reader was. version is the
// text's version the page shows, so that a page that was out of date before
// its channel opened is reloaded at once.
QByteArray livePageScript(const QByteArray &reloadPath, quint64 version);

// Where the script goes into a page's UTF-8 text: right after a leading
// doctype (comments and blanks may stand before it), else at the very
// start. Placed before the page's own markup, it runs whatever the rest of
// the text is, an unclosed comment or script typed halfway included, and
// the doctype still decides the page's rendering mode.
qsizetype liveScriptPosition(QByteArrayView page);

// The page with the script in its place.
QByteArray withLivePageScript(QByteArrayView page, const QByteArray &script);
