#pragma once

#include <QStringList>

// The colour names a page may write: the sixteen of HTML 4.01 first, then
// the other names browsers know, each group sorted, all lower case.
const QStringList &colourNames();
