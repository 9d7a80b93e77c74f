#pragma once

#include <QString>

// The help page: Kelvara-Help.html in the program's data folder
// (<prefix>/share/kelvara beside <prefix>/bin), or, when the program runs
// from its build tree, in the source tree's data folder. When neither holds
// it, the installed place, where nothing will be found.
QString helpFilePath();
