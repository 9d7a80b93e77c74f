#pragma once

#include <QByteArray>

class Form1;

// The document as Save writes it to disk, with character references for
// what its encoding cannot hold.
QByteArray documentBytes(Form1 &form);
