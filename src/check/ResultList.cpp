/*
 * Sets up a tree view as a flat, read-only list whose rows are selected whole, one at a time.
 */
#include "check/ResultList.h"

#include <QTreeView>

void setUpResultList(QTreeView &list)
{
    // No expand markers, so rows sit flush left.
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setAlternatingRowColors(true);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setAllColumnsShowFocus(true);
}
