#pragma once

#include <QByteArray>

class Form1;

// The document as Save writes it to disk.
QByteArray documentBytes(Form1 &form);
