#pragma once

#include <QString>

#include "document/DocumentFormat.h"
#include "document/TextIssues.h"

// The texts of the messages the document commands show.
namespace DocumentMessages
{

inline const QString kUntitledCaption = QStringLiteral("Kelvara - [無題]");
inline const QString kSavePrompt =
    QStringLiteral("ファイルの内容が変更されています。保存しますか？");

QString titledCaption(const QString &path);
QString readFailed(const QString &path, const QString &reason);
QString writeFailed(const QString &path, const QString &reason);
// A save in place that failed after the file began to change.
QString writeFailedInPlace(const QString &path, const QString &reason);
QString readOutOfMemory(const QString &path);
QString saveOutOfMemory();
QString pasteNeedsEscapeBlock();
QString printFailed();
QString invalidBytesKept(const QString &path, TextEncoding encoding, const InvalidBytes &invalid);
// ISO-2022-JP kept with its escape sequences in the text.
QString escapeSequencesKept(const QString &path, const InvalidBytes &kept);
// Characters the file wrote with two codes, which saving writes with one.
QString mixedFormsNormalised(const QString &path, TextEncoding encoding,
                             const QList<char16_t> &chars, bool heldBack);
// Offers OK (write the document as UTF-8 instead) or Cancel.
QString unencodableChars(TextEncoding encoding, const UnencodableChars &chars);

} // namespace DocumentMessages
