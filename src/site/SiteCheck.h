#pragma once

#include "site/SiteFinding.h"

#include <atomic>
#include <functional>
#include <vector>

// The check of a site's local links and pictures: every page and style
// sheet under the folder is read and decoded as Open reads a document, on
// worker threads, and each target is looked up among the site's files.
// External links are listed, not fetched (see ExternalLinkCheck).
struct SiteCheckCalls {
    // Rows as they are found, in batches, pages in path order; the rows
    // about unlinked pages and unused pictures come last.
    std::function<void(std::vector<SiteFinding>)> findings;
    // How many of the files have been read.
    std::function<void(int done, int total)> progress;
    // Set from another thread to stop the check soon.
    const std::atomic<bool> *cancel = nullptr;
};

void checkSite(const QString &root, const SiteCheckCalls &calls);

// The whole list at once.
std::vector<SiteFinding> checkSite(const QString &root);
