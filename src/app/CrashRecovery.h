#pragma once

class Form1;

// At start-up: offers back, one by one and oldest first, each unsaved
// document that a run of the program which ended without closing its
// windows left in the recovery folder. Restore puts it into `first` (the
// start-up window), or a new window once `first` holds one; discard
// removes it. Recovery files of a running program are left alone. Returns
// how many documents were restored.
int offerRecoveredDocuments(Form1 &first);
