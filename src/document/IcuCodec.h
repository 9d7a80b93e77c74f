#pragma once

#include <QByteArray>
#include <QString>

class UnencodableRecorder;

// The encodings that ICU converts for us (EUC-JP, ISO-2022-JP), with the
// same promises as our own codecs: bytes that form no character become byte
// escapes, and characters the encoding cannot hold are recorded, never
// replaced or dropped (ICU's own callbacks substitute, or silently skip
// default-ignorable characters). When any character cannot be held, encode
// gives no bytes.
namespace IcuCodec
{

QString decode(const char *converterName, QByteArrayView bytes, qsizetype &invalidBytes);
QByteArray encode(const char *converterName, QStringView text, bool writeEscapes,
                  UnencodableRecorder &unencodable);

} // namespace IcuCodec
