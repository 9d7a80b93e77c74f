#include "check/TidyRun.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <memory>
#include <type_traits>

namespace
{

FindingKind kindOf(TidyReportLevel level)
{
    switch (level) {
    case TidyInfo:
        return FindingKind::Information;
    case TidyWarning:
    case TidyConfig:
    case TidyAccess:
        return FindingKind::Warning;
    default:
        return FindingKind::Error;
    }
}

QString argumentText(TidyMessage message, TidyMessageArgument *argument)
{
    switch (tidyGetArgType(message, argument)) {
    case tidyFormatType_STRING:
        return QString::fromUtf8(tidyGetArgValueString(message, argument));
    case tidyFormatType_INT:
        return QString::number(tidyGetArgValueInt(message, argument));
    case tidyFormatType_UINT: {
        // Code points are written as tidy writes them, in hexadecimal.
        const unsigned value = tidyGetArgValueUInt(message, argument);
        return QByteArrayView(tidyGetArgFormat(message, argument)).contains('X')
                   ? QString::number(value, 16).toUpper().rightJustified(4, u'0')
                   : QString::number(value);
    }
    case tidyFormatType_DOUBLE:
        return QString::number(tidyGetArgValueDouble(message, argument));
    default:
        return {};
    }
}

Bool TIDY_CALL keepReport(TidyMessage message)
{
    const TidyReportLevel level = tidyGetMessageLevel(message);
    // The dialogue levels (summaries, footnotes) say nothing about the markup.
    if (level < TidyInfo || level > TidyFatal)
        return no;
    auto *reports =
        static_cast<std::vector<TidyReport> *>(tidyGetAppData(tidyGetMessageDoc(message)));
    TidyReport report;
    report.code = tidyGetMessageCode(message);
    report.key = tidyGetMessageKey(message);
    report.kind = kindOf(level);
    report.line = tidyGetMessageLine(message);
    report.column = tidyGetMessageColumn(message);
    report.text = QString::fromUtf8(tidyGetMessageDefault(message)).trimmed();
    for (TidyIterator it = tidyGetMessageArguments(message); it;) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(message, &it);
        report.arguments << argumentText(message, &argument);
    }
    reports->push_back(std::move(report));
    return no; // nothing goes to tidy's own output
}

} // namespace

QStringList elementsTidyLacks(const QStringList &elements)
{
    QByteArray page = "<!DOCTYPE html><html><head><title>t</title></head><body>";
    for (const QString &element : elements)
        page += '<' + element.toLatin1() + "></" + element.toLatin1() + '>';
    page += "</body></html>";
    QStringList lacking;
    for (const TidyReport &report : runTidy(page))
        if (report.code == UNKNOWN_ELEMENT && !report.arguments.isEmpty())
            lacking << report.arguments[0].mid(1).chopped(1);
    return lacking;
}

std::vector<TidyReport> runTidy(QByteArrayView utf8)
{
    std::vector<TidyReport> reports;
    const std::unique_ptr<std::remove_pointer_t<TidyDoc>, decltype(&tidyRelease)> doc(tidyCreate(),
                                                                                      &tidyRelease);
    tidySetAppData(doc.get(), &reports);
    tidySetMessageCallback(doc.get(), keepReport);
    tidyOptSetValue(doc.get(), TidyInCharEncoding, "utf8");
    // A tab counts one column, as any other character does.
    tidyOptSetInt(doc.get(), TidyTabSize, 1);
    tidyOptSetBool(doc.get(), TidyMark, no);
    // Of an attribute written twice, a browser takes the first value: tidy
    // then reports the later one as dropped.
    tidyOptSetValue(doc.get(), TidyDuplicateAttrs, "keep-first");

    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy reads the buffer without writing to it.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.data())),
                  uint(utf8.size()));
    // Parsing reports the faults of structure and syntax; the clean-up pass
    // reports elements and attributes that the page's HTML version lacks.
    // No output document is made.
    tidyParseBuffer(doc.get(), &input);
    tidyCleanAndRepair(doc.get());
    tidyBufDetach(&input);
    return reports;
}
