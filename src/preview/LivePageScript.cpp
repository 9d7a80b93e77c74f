/*
 * Fills the reload script's template with the channel path and text version, and splices it into
 * the page's bytes at the offset liveScriptPosition finds by skipping leading blanks, comments and
 * "<?...>" parts up to a doctype.
 */
#include "preview/LivePageScript.h"

namespace
{

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// The size check comes first so sliced never runs past the end; at equal to the size matches no
// nonempty prefix.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView prefix)
{
    return text.size() - at >= prefix.size() &&
           text.sliced(at, prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0;
}

// The script runs before the page's body exists: it scrolls once the page
// has been read and again when its pictures have come in.
constexpr char kScript[] = R"(<script>(function () {
  var key = 'kelvara-live-scroll';
  try {
    var saved = sessionStorage.getItem(key);
    if (saved !== null) {
      sessionStorage.removeItem(key);
      var at = saved.split(' ');
      var restore = function () { window.scrollTo(Number(at[0]), Number(at[1])); };
      document.addEventListener('DOMContentLoaded', restore);
      window.addEventListener('load', restore);
    }
  } catch (e) {}
  var socket = new WebSocket('ws://' + location.host + '@PATH@?v=@VERSION@');
  var leaving = false;
  socket.onmessage = function (event) {
    if (leaving)
      return;
    leaving = true;
    try { sessionStorage.setItem(key, window.scrollX + ' ' + window.scrollY); } catch (e) {}
    if (event.data === 'reload')
      location.reload();
    else
      location.replace(event.data);
  };
})();</script>)";

} // namespace

QByteArray livePageScript(const QByteArray &reloadPath, quint64 version)
{
    QByteArray script(kScript);
    // The path lands unchanged inside the script's string literal.
    script.replace("@PATH@", reloadPath);
    script.replace("@VERSION@", QByteArray::number(version));
    return script;
}

qsizetype liveScriptPosition(QByteArrayView page)
{
    // For "<!-- a -->\n<!DOCTYPE html><p>" the loop skips the comment (end 10) and the newline,
    // finds the doctype at 11 and returns 26, right after its '>'.
    qsizetype at = 0;
    for (;;) {
        while (at < page.size() && isHtmlSpace(page[at]))
            ++at;
        // A comment, or "<?xml ...>", which the page reads as one.
        qsizetype end = -1;
        if (startsWithNoCase(page, at, "<!--"))
            end = page.indexOf("-->", at + 4) + 3;
        else if (startsWithNoCase(page, at, "<?"))
            end = page.indexOf('>', at) + 1;
        else
            break;
        // A "<?" with no '>' after it gives end 0, and the script goes at the very start.
        if (end <= 0)
            return 0;
        at = end;
    }
    if (!startsWithNoCase(page, at, "<!doctype"))
        return 0;
    return page.indexOf('>', at) + 1; // 0 when the doctype is unfinished
}

QByteArray withLivePageScript(QByteArrayView page, const QByteArray &script)
{
    const qsizetype at = liveScriptPosition(page);
    QByteArray result;
    // Reserving both sizes lets the three appends run without growing the buffer again.
    result.reserve(page.size() + script.size());
    result.append(page.first(at)).append(script).append(page.sliced(at));
    return result;
}
