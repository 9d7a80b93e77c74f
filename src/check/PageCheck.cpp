/*
 * Runs the page check on the editor's UTF-8 text and returns its findings sorted by place. A copy
 * with line ends made ready for tidy is scanned for the check's own findings and run through tidy.
 * Tidy's places are then mapped back to editor places and byte offsets. Each tidy report passes
 * through judged, and PREVIOUS_LOCATION reports are folded into the finding before them. Then the
 * own findings are added, and the list is stable-sorted and freed of exact repeats.
 */
#include "check/PageCheck.h"

#include "check/CheckMessages.h"
#include "check/OwnExtensions.h"
#include "check/PageScan.h"
#include "check/TodaysHtml.h"

#include <tidy/tidyenum.h>

#include <algorithm>

namespace
{

// The bytes a finding at `offset` is about: a tag up to its '>', a
// reference up to its ';', or else the character there; never beyond the
// line.
qsizetype extentAt(QByteArrayView page, qsizetype offset)
{
    // An offset outside the page covers no bytes.
    if (offset < 0 || offset >= page.size())
        return 0;
    // The search for a closing '>' or ';' stops after 400 bytes.
    const qsizetype limit = std::min(page.size(), offset + 400);
    const char first = page[offset];
    qsizetype at = offset + 1;
    if (first == '<') {
        while (at < limit && page[at] != '>' && page[at] != '\n' && page[at] != '\r')
            ++at;
        // The '>' counts when found. For example, "<p class=x>" at offset 0 covers 11 bytes;
        // without a '>' the extent ends at the line end.
        at += at < limit && page[at] == '>';
    } else if (first == '&') {
        // For example, "&amp;" covers 5 bytes, and "&amp" without a ';' covers 4.
        while (at < limit && (QChar::isLetterOrNumber(uchar(page[at])) || page[at] == '#'))
            ++at;
        at += at < limit && page[at] == ';';
    } else {
        // A single UTF-8 character: the continuation bytes (10xxxxxx) after the first byte are
        // taken too, so a three-byte character covers 3 bytes.
        while (at < page.size() && (page[at] & 0xC0) == 0x80)
            ++at;
    }
    return at - offset;
}

bool before(const TextPlace &a, const TextPlace &b)
{
    return a.line != b.line ? a.line < b.line : a.column < b.column;
}

// The finding of a tidy report placed at `offset` of the page, or nothing
// when it is left out.
std::optional<Finding> judged(const TidyReport &report, const TextPlace &place, qsizetype offset,
                              QByteArrayView page, const PageScan &scan)
{
    const std::optional<FindingKind> kind = findingKind(report);
    const bool ownExtension = isOwnExtension(report);
    // allowedToday is consulted only for reports that are not own extensions, so own extensions
    // stay even where today's HTML would drop them.
    if (!kind || (!ownExtension && allowedToday(report)))
        return std::nullopt;
    Finding finding{place,        *kind,  checkMessage(report),  report.key,
                    ownExtension, offset, extentAt(page, offset)};
    // Own extensions always become information, whatever the table says.
    if (finding.ownExtension) {
        finding.kind = FindingKind::Information;
        finding.message = QStringLiteral("独自拡張: ") + finding.message;
    }
    switch (report.code) {
    case UNKNOWN_ENTITY:
    case MISSING_SEMICOLON: {
        const QString written = report.arguments.value(0);
        // The bytes after the reference as written are passed to isReferenceFault to decide
        // whether it is a real fault.
        const qsizetype after = std::min(page.size(), offset + written.size());
        const bool inAttribute = std::binary_search(scan.ampersandsInAttributes.begin(),
                                                    scan.ampersandsInAttributes.end(), offset);
        QString meant;
        // A report without an offset, or one that isReferenceFault clears, is dropped.
        if (offset < 0 || !isReferenceFault(report, page.sliced(after), inAttribute, meant))
            return std::nullopt;
        // The message is rebuilt from the MISSING_SEMICOLON text with the name isReferenceFault
        // gives, when that name differs from what was written or the report already was a missing
        // semicolon.
        if (meant != written || report.code == MISSING_SEMICOLON) {
            TidyReport semicolon = report;
            semicolon.code = MISSING_SEMICOLON;
            semicolon.arguments = {meant};
            finding.message = checkMessage(semicolon);
        }
        break;
    }
    case TAG_NOT_ALLOWED_IN:
        // Text in a table is one of the own rules.
        if (report.arguments.value(0) == QStringLiteral("plain text"))
            return std::nullopt;
        break;
    default:
        break;
    }
    return finding;
}

} // namespace

std::vector<Finding> checkPage(QByteArray utf8)
{
    QByteArray forTidy = utf8;
    endLinesForTidy(forTidy);
    const PageScan scan = scanPage(forTidy);
    const std::vector<TidyReport> reports = runTidy(forTidy);
    std::vector<TextPlace> tidyPlaces;
    tidyPlaces.reserve(reports.size());
    for (const TidyReport &report : reports)
        tidyPlaces.push_back({report.line, report.column});
    std::vector<qsizetype> offsets;
    // places[i] and offsets[i] belong to reports[i]; the places are in the editor text, not in the
    // copy given to tidy.
    const std::vector<TextPlace> places = editorPlaces(utf8, forTidy, tidyPlaces, &offsets);

    std::vector<Finding> findings;
    findings.reserve(reports.size() + scan.findings.size());
    // Whether the last report made a finding, for a pointer that follows it.
    bool lastKept = false;
    for (size_t i = 0; i < reports.size(); ++i) {
        const TidyReport &report = reports[i];
        if (report.code == PREVIOUS_LOCATION) {
            // "<table> previously mentioned": where the element of the
            // finding before it starts.
            if (lastKept && places[i].line > 0)
                findings.back().message += QStringLiteral("（<%1> は %2 行 %3 列）")
                                               .arg(report.arguments.value(0))
                                               .arg(places[i].line)
                                               .arg(places[i].column);
            // lastKept keeps its value, so several pointers in a row all add to the same finding.
            continue;
        }
        std::optional<Finding> finding = judged(report, places[i], offsets[i], utf8, scan);
        // A dropped report makes a following pointer be ignored.
        lastKept = finding.has_value();
        if (finding)
            findings.push_back(std::move(*finding));
    }

    std::vector<qsizetype> ownOffsets;
    ownOffsets.reserve(scan.findings.size());
    for (const ScanFinding &own : scan.findings)
        ownOffsets.push_back(own.offset);
    // placesOf turns the own findings' offsets into places, in the same order.
    const std::vector<TextPlace> ownPlaces = placesOf(utf8, ownOffsets);
    for (size_t i = 0; i < scan.findings.size(); ++i)
        findings.push_back({ownPlaces[i], scan.findings[i].kind, scan.findings[i].message,
                            scan.findings[i].code, false, scan.findings[i].offset,
                            extentAt(utf8, scan.findings[i].offset)});

    // Being stable, the sort keeps tidy's findings ahead of the own findings at one place, each
    // group in its order.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return before(a.place, b.place); });
    // Tidy tells some faults twice over at one place.
    findings.erase(std::unique(findings.begin(), findings.end(),
                               [](const Finding &a, const Finding &b) {
                                   return a.place == b.place && a.code == b.code &&
                                          a.message == b.message;
                               }),
                   findings.end());
    return findings;
}
