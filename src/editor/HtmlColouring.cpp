#include "editor/HtmlColouring.h"

#include "editor/LongLineRuns.h"
#include "editor/StyleSheetColouring.h"
#include "editor/TextBox.h"
#include "editor/TextPieces.h"
#include "editor/ViewLexing.h"

#include <QTimer>
#include <Qsci/qscilexerhtml.h>

#include <cstring>

namespace
{

// Dark colours, each at least 4.5:1 against the white page.
struct StyleColour {
    int style;
    QRgb colour;
};

constexpr QRgb kTag = 0x000080;
constexpr QRgb kAttribute = 0x8B1A1A;
constexpr QRgb kValue = 0x6A1B9A;
constexpr QRgb kComment = 0x1E6E1E;
constexpr QRgb kEntity = 0x9A4B00;
constexpr QRgb kDeclaration = 0x595959;
constexpr QRgb kKeyword = 0x0033B3;
constexpr QRgb kNumber = 0x00695C;

const StyleColour kColours[] = {
    {QsciLexerHTML::Tag, kTag},
    {QsciLexerHTML::UnknownTag, kTag},
    {QsciLexerHTML::XMLTagEnd, kTag},
    {QsciLexerHTML::Script, kTag},
    {QsciLexerHTML::Attribute, kAttribute},
    {QsciLexerHTML::UnknownAttribute, kAttribute},
    {QsciLexerHTML::HTMLNumber, kValue},
    {QsciLexerHTML::HTMLDoubleQuotedString, kValue},
    {QsciLexerHTML::HTMLSingleQuotedString, kValue},
    {QsciLexerHTML::HTMLValue, kValue},
    {QsciLexerHTML::HTMLComment, kComment},
    {QsciLexerHTML::Entity, kEntity},
    {QsciLexerHTML::CDATA, kEntity},
    {QsciLexerHTML::SGMLDefault, kDeclaration},
    {QsciLexerHTML::SGMLCommand, kDeclaration},
    {QsciLexerHTML::SGMLParameter, kDeclaration},
    {QsciLexerHTML::SGMLDoubleQuotedString, kValue},
    {QsciLexerHTML::SGMLSingleQuotedString, kValue},
    {QsciLexerHTML::SGMLComment, kComment},
    {QsciLexerHTML::SGMLParameterComment, kComment},
    {QsciLexerHTML::JavaScriptComment, kComment},
    {QsciLexerHTML::JavaScriptCommentLine, kComment},
    {QsciLexerHTML::JavaScriptCommentDoc, kComment},
    {QsciLexerHTML::JavaScriptNumber, kNumber},
    {QsciLexerHTML::JavaScriptKeyword, kKeyword},
    {QsciLexerHTML::JavaScriptDoubleQuotedString, kValue},
    {QsciLexerHTML::JavaScriptSingleQuotedString, kValue},
    {QsciLexerHTML::JavaScriptRegex, kValue},
    {QsciLexerHTML::ASPJavaScriptComment, kComment},
    {QsciLexerHTML::ASPJavaScriptCommentLine, kComment},
    {QsciLexerHTML::ASPJavaScriptCommentDoc, kComment},
    {QsciLexerHTML::ASPJavaScriptNumber, kNumber},
    {QsciLexerHTML::ASPJavaScriptKeyword, kKeyword},
    {QsciLexerHTML::ASPJavaScriptDoubleQuotedString, kValue},
    {QsciLexerHTML::ASPJavaScriptSingleQuotedString, kValue},
    {QsciLexerHTML::ASPJavaScriptRegex, kValue},
    {QsciLexerHTML::VBScriptComment, kComment},
    {QsciLexerHTML::VBScriptNumber, kNumber},
    {QsciLexerHTML::VBScriptKeyword, kKeyword},
    {QsciLexerHTML::VBScriptString, kValue},
};

} // namespace

// Jumps ahead by as much as could make the line too long, and looks only for
// the last line end in that stretch: every line before it is short enough.
void LongLineScan::feed(std::string_view piece)
{
    const char *p = piece.data();
    const char *const end = p + piece.size();
    while (p < end && !found_) {
        const std::size_t stretch = std::min<std::size_t>(end - p, limit_ - run_ + 1);
        const auto *lf = static_cast<const char *>(memrchr(p, '\n', stretch));
        const auto *cr = static_cast<const char *>(memrchr(p, '\r', stretch));
        const char *last = !lf ? cr : !cr ? lf : std::max(lf, cr);
        run_ = last ? std::size_t(p + stretch - (last + 1)) : run_ + stretch;
        p += stretch;
        found_ = run_ > limit_;
    }
}

HtmlColouring::HtmlColouring(TextBox &box)
    : QObject(&box), box_(box), lexer_(new QsciLexerHTML(this)),
      styleSheets_(new StyleSheetColouring(box)), longLineRuns_(new LongLineRuns(box)),
      viewLexing_(new ViewLexing(box))
{
    const QFont font = box.font();
    lexer_->setDefaultFont(font);
    lexer_->setFont(font);
    lexer_->setDefaultPaper(Qt::white);
    lexer_->setPaper(Qt::white);
    lexer_->setDefaultColor(Qt::black);
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        if (!lexer_->description(style).isEmpty())
            lexer_->setColor(Qt::black, style);
    }
    for (const StyleColour &row : kColours)
        lexer_->setColor(QColor(row.colour), row.style);

    // The lexer's styles are given to the text box once, while it is still
    // empty: attaching a lexer styles the whole document at once. From then
    // on colouring is switched by the document's lexing alone, which styles
    // lazily.
    box.setLexer(lexer_);
    stopLexing();

    connect(&box, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length, int, int, int, int, int, int) {
                noteChange(type, position, length);
            });
    // A document without styles has nothing to style, yet the editor asks
    // for styling on every idle turn until the styled end reaches what it
    // shows: it is told that what it asked for is styled.
    connect(&box, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        if (largeFile_)
            box_.SendScintilla(TextBox::SCI_STARTSTYLING, long(position), 0L);
    });
    document_ = box.SendScintilla(TextBox::SCI_GETDOCPOINTER);
    connect(&box, &TextBox::documentReplaced, this, &HtmlColouring::useDocument);
    // Decided at once, so that a long line is laid out only in its runs.
    connect(&box, &TextBox::wholeTextReplaced, this, [this] {
        const bool wasPlain = !lexing_;
        checkLines();
        // Going plain styles the long lines already.
        if (wasPlain && !lexing_)
            longLineRuns_->styleWholeText();
    });
}

void HtmlColouring::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (enabled) {
        changedFrom_ = 0;
        insertedBytes_ = long(box_.SendScintilla(TextBox::SCI_GETLENGTH));
        checkLines();
    } else {
        attach(false);
    }
}

void HtmlColouring::noteChange(int modificationType, int position, int length)
{
    if (!enabled_ ||
        !(modificationType & (TextBox::SC_MOD_BEFOREINSERT | TextBox::SC_MOD_BEFOREDELETE)))
        return;
    if (changedFrom_ < 0)
        QTimer::singleShot(0, this, &HtmlColouring::checkLines);
    changedFrom_ = changedFrom_ < 0 ? position : std::min<long>(changedFrom_, position);
    if (modificationType & TextBox::SC_MOD_BEFOREINSERT)
        insertedBytes_ += length;
}

// Looks for a long line where the text changed, or, while one is known,
// anywhere, and colours or stops colouring by what it finds.
void HtmlColouring::checkLines()
{
    if (changedFrom_ < 0 || !enabled_ || largeFile_)
        return;
    const long length = box_.SendScintilla(TextBox::SCI_GETLENGTH);
    long from = 0;
    long to = length;
    if (!longLine_) {
        const auto lineOf = [this](long byte) {
            return box_.SendScintilla(TextBox::SCI_LINEFROMPOSITION, byte);
        };
        from = box_.SendScintilla(TextBox::SCI_POSITIONFROMLINE,
                                  lineOf(std::min(changedFrom_, length)));
        to = box_.SendScintilla(TextBox::SCI_GETLINEENDPOSITION,
                                lineOf(std::min(changedFrom_ + insertedBytes_, length)));
    }
    changedFrom_ = -1;
    insertedBytes_ = 0;

    LongLineScan scan(kLongestColouredLine);
    readTextPieces(box_, from, to, [&scan](std::string_view piece) { scan.feed(piece); });
    longLine_ = scan.found();
    attach(!longLine_);
}

void HtmlColouring::attach(bool attached)
{
    if (attached == lexing_)
        return;
    styleSheets_->setEnabled(attached);
    if (!attached) {
        stopLexing();
        return;
    }
    lexing_ = true;
    longLineRuns_->setActive(false);
    box_.SendScintilla(TextBox::SCI_SETLEXERLANGUAGE, 0UL, lexer_->lexer());
    // Keyword sets 1 to 9 of the lexer are the document's sets 0 to 8.
    for (int set = 0; set <= 8; ++set) {
        const char *keywords = lexer_->keywords(set + 1);
        box_.SendScintilla(TextBox::SCI_SETKEYWORDS, set, keywords ? keywords : "");
    }
    lexer_->refreshProperties();
    box_.SendScintilla(TextBox::SCI_SETPROPERTY, "fold", "0");
    // Style what is shown before painting it, and no more: the editor gives
    // a paint at most a few milliseconds of styling and then finishes the
    // lines shown when idle.
    box_.SendScintilla(TextBox::SCI_SETIDLESTYLING, TextBox::SC_IDLESTYLING_TOVISIBLE);
    viewLexing_->setActive(true);
}

// Called when a new text replaces the document, before it goes in, or with
// it in a new document of the editor's. A new document has neither the lexer
// nor any styles: it starts plain. Entering the large-file mode gives it no
// styles at all.
void HtmlColouring::useDocument(bool large)
{
    const long document = box_.SendScintilla(TextBox::SCI_GETDOCPOINTER);
    const bool isNew = document != document_;
    document_ = document;
    if (large == largeFile_ && !isNew)
        return;
    largeFile_ = large;
    styleSheets_->setEnabled(false);
    lexing_ = false;
    viewLexing_->setActive(false);
    if (large) {
        // Nothing is styled, not even the runs of long lines.
        longLineRuns_->setActive(false);
        return;
    }
    if (isNew)
        longLineRuns_->setActive(true);
    else
        stopLexing();
    // The text is checked whole.
    changedFrom_ = 0;
    insertedBytes_ = long(box_.SendScintilla(TextBox::SCI_GETLENGTH));
}

// Plain text: no lexing, and every character in the default style, which
// is black on white in the document's font.
void HtmlColouring::stopLexing()
{
    lexing_ = false;
    viewLexing_->setActive(false);
    box_.SendScintilla(TextBox::SCI_SETLEXER, TextBox::SCLEX_CONTAINER);
    box_.SendScintilla(TextBox::SCI_CLEARDOCUMENTSTYLE);
    longLineRuns_->setActive(true);
    longLineRuns_->styleWholeText();
}
