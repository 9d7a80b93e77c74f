#pragma once

class QTreeView;

// A list of findings as the check panels show one: flat rows of one height,
// alternating colours, one whole row selected at a time, nothing editable.
void setUpResultList(QTreeView &list);
