#pragma once

#include <QObject>

#include <cstddef>
#include <string_view>

class LongLineRuns;
class QsciLexerHTML;
class StyleSheetColouring;
class TextBox;
class ViewLexing;

// Colours the document as HTML (tags, attributes, values, comments,
// entities, embedded script) with the editor's HTML lexer, and the style
// sheets of <style> elements, in colours that read well on the white page.
//
// Styling follows what is shown: the lines shown are styled just before they
// are painted, lexing from a little above them (ViewLexing), and nothing
// else is, so a big document opens and takes keystrokes as fast as plain
// text. A line longer than
// kLongestColouredLine would be restyled whole on every keystroke in it; a
// document with such a line is shown plain until it has none again. A
// document loaded in the large-file mode is always shown plain.
class HtmlColouring : public QObject
{
    Q_OBJECT
public:
    static constexpr std::size_t kLongestColouredLine = 256 * 1024;

    explicit HtmlColouring(TextBox &box);

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Whether the document is coloured now: enabled and without a long line.
    bool isColouring() const { return lexing_; }

private:
    void noteChange(int modificationType, int position, int length);
    void checkLines();
    void attach(bool attached);
    void stopLexing();
    void useDocument(bool large);

    TextBox &box_;
    QsciLexerHTML *lexer_;
    StyleSheetColouring *styleSheets_;
    LongLineRuns *longLineRuns_;
    ViewLexing *viewLexing_;
    bool enabled_ = false;
    bool longLine_ = false;
    bool lexing_ = false;
    // A document in the large-file mode has no styles: nothing is coloured.
    bool largeFile_ = false;
    // The editor's document that the lexer and styles were set on: a new
    // one has neither.
    long document_ = 0;
    // The part of the document changed since the last check, in bytes.
    long changedFrom_ = -1;
    long insertedBytes_ = 0;
};

// Whether any line of the text, read in pieces that follow one another
// (a line may run on from one piece into the next), is longer than a limit.
// CR, LF and CR LF end a line; the line end does not count.
class LongLineScan
{
public:
    explicit LongLineScan(std::size_t limit) : limit_(limit) {}
    void feed(std::string_view piece);
    bool found() const { return found_; }

private:
    std::size_t limit_;
    std::size_t run_ = 0;
    bool found_ = false;
};
