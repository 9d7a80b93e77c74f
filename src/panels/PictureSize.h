#pragma once

#include <QSize>
#include <QString>

#include <optional>

// A picture file's size in pixels as its header gives it, without decoding
// the pixels; nothing when the file is no picture Qt can read.
std::optional<QSize> pictureSize(const QString &path);
