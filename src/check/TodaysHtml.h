#pragma once

#include "check/TidyRun.h"

#include <QByteArrayView>

// What HTML Tidy 5.6 (2017) reports as a fault although today's HTML
// allows it: attributes unknown to tidy and values that the program's
// element table knows for the element (data-* and aria-* always), tags of elements that tidy
// does not know (reported once, as the unknown element), and the
// start tags of html, head, body and tbody, which a page may leave out.
bool allowedToday(const TidyReport &report);

// Where a named reference tidy reports ("&copy2", "&amp") really is a
// fault: `after` is the page from the byte just after the name on.
// Text like "AT&T" or "a&b=c" in an address is no reference at all; only
// a name ended by ';' that HTML lacks, or one of the old names a browser
// reads without ';', is a fault. Sets `name` to the reference meant
// ("&copy" of "&copy2").
bool isReferenceFault(const TidyReport &report, QByteArrayView after, bool inAttribute,
                      QString &name);
