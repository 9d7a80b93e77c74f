#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The rules the live preview server applies to what a request asks for,
// apart from the server so that each can be checked on its own.

// A fresh random token of 128 bits, in URL-safe base64 (22 characters).
QByteArray newLiveToken();

// Whether the Host header names this server as the browser was sent to it:
// "127.0.0.1:{port}" or "localhost:{port}". Anything else may be a foreign
// name that a rebinding DNS has pointed at 127.0.0.1.
bool isOwnHost(QByteArrayView host, quint16 port);

// Whether a WebSocket's Origin is a page of this server.
bool isOwnOrigin(QByteArrayView origin, quint16 port);

// The path's segments after "/{token}/", each percent-decoded, when the
// path starts with the token; nullopt otherwise.
std::optional<QStringList> segmentsAfterToken(QByteArrayView encodedPath, QByteArrayView token);

// The path of a request's target, its query left off: the target itself in
// origin form ("/a/b?q"), the path after the authority in absolute form
// ("http://127.0.0.1:{port}/a/b"), where the authority must name this
// server as Host must; nullopt when it names another or another scheme.
std::optional<QByteArray> targetPath(QByteArrayView target, quint16 port);
