#pragma once

#include "check/TidyRun.h"

// Whether the finding is about an element or attribute that the program's
// own tag panels write although the HTML standards lack it (the browsers'
// own extensions: font, marquee, bgcolor, ...). Such findings are shown as
// information marked "独自拡張", or left out.
bool isOwnExtension(const TidyReport &report);
