#pragma once

class TextBox;

// Text the writing help put in for the user, which a hand-coder types
// anyway by habit. What stands after the caret (an end tag, the closing
// quote of an empty value) is typed over: typing its next character moves
// the caret past it instead of inserting it. What was just put in before
// the caret (the rest of an end tag after "</", the `="` of a chosen
// attribute, a chosen value's closing quote) takes the same characters
// typed again without a change. A letter typed in the other case replaces
// the added one, so that the text is what the user typed. A '<' typed before
// an added end tag goes in (it may begin an element inside), and takes the
// end tag's place once a '/' follows it.
//
// The places are kept by invisible indicators, which follow the text as
// it changes; each added text has its own number, so that typing over one
// never ends another that follows it.
class AddedText
{
public:
    explicit AddedText(TextBox &box);

    // [from, to) in bytes, after the caret.
    void addAhead(long from, long to);
    // [from, to) in bytes, ending at the caret.
    void addBehind(long from, long to);

    // The character typed at the caret: true when it went over added text,
    // and the key is to add nothing. One that does not go over is
    // something else (see typedElse).
    bool typeOver(char typed);
    // The user typed something else at the caret, or an input method
    // committed text there: typing over an added text that had begun ends
    // (the rest of it is ordinary text), and so does what was added before
    // the caret.
    void typedElse();
    // What was added before the caret is ordinary text now.
    void forgetBehind();
    // All of it is ordinary text now (the caret left).
    void forget();

    static constexpr int kAheadIndicator = 22;
    static constexpr int kBehindIndicator = 23;

private:
    char charAt(long position) const;
    void clear(int indicator, long from, long to);
    // Puts the typed letter in place of the added one when their letter
    // case differs.
    void retype(long position, char typed);

    TextBox &box_;
    int lastNumber_ = 0;
    // The added text being typed over (its number), 0 for none.
    int typingOver_ = 0;
    bool marked_ = false;
    bool behindMarked_ = false;
    // Where a '<' was just typed before an added end tag, -1 for none.
    long lessThan_ = -1;
};
