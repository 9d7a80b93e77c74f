#pragma once

#include <QByteArray>
#include <QString>

// The 20 MB benchmark document and its CP932 bytes, made once per run.
struct Cp932Document {
    QString text;
    QByteArray utf8; // the text as the editor keeps it
    QByteArray bytes;
};

const Cp932Document &cp932Document();

// The same document as a CP932 file on disk, written once per run. Its bytes
// are made afresh and let go, so that they do not count in the resident
// memory of a benchmark that has not asked for cp932Document().
const QString &cp932DocumentFile();
