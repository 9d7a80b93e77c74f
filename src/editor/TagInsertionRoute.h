#pragma once

#include "editor/TagPair.h"

#include <QObject>

class TextBox;

// A detour for the text the panels build: while one is attached to a text
// box, InsertTag first offers it every pair, and a pair it takes does not
// reach the document by the usual road. Editing a tag in its panel uses
// this to replace the tag instead of inserting a new one.
class TagInsertionRoute : public QObject
{
    Q_OBJECT
public:
    explicit TagInsertionRoute(TextBox &box);

    // The route attached to the box, if any.
    static TagInsertionRoute *of(TextBox &box);

    // Whether the route dealt with the pair.
    virtual bool take(const TagPair &pair) = 0;
};
