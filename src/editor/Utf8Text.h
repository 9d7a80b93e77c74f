#pragma once

#include <QString>
#include <QStringDecoder>

// UTF-8 to UTF-16 keeping a leading U+FEFF, which QString::fromUtf8 drops
// as a byte-order mark: in the editor's text it is a character of the
// document (a file may hold one after its own mark).
inline QString textFromUtf8(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}
