#include "check/PageCheck.h"

#include "check/CheckMessages.h"
#include "check/OwnExtensions.h"

#include <algorithm>

std::vector<Finding> checkPage(QByteArray utf8)
{
    endLinesForTidy(utf8);
    const std::vector<TidyReport> reports = runTidy(utf8);
    std::vector<TextPlace> tidyPlaces;
    tidyPlaces.reserve(reports.size());
    for (const TidyReport &report : reports)
        tidyPlaces.push_back({report.line, report.column});
    const std::vector<TextPlace> places = editorPlaces(utf8, tidyPlaces);

    std::vector<Finding> findings;
    findings.reserve(reports.size());
    for (size_t i = 0; i < reports.size(); ++i) {
        const TidyReport &report = reports[i];
        Finding finding{places[i], report.kind, checkMessage(report), report.key,
                        isOwnExtension(report)};
        if (finding.ownExtension) {
            finding.kind = FindingKind::Information;
            finding.message = QStringLiteral("独自拡張: ") + finding.message;
        }
        findings.push_back(std::move(finding));
    }
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        return a.place.line != b.place.line ? a.place.line < b.place.line
                                            : a.place.column < b.place.column;
    });
    return findings;
}
