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
