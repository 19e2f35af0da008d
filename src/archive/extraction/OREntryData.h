#pragma once

#include "archive/extraction/OREntryProperties.h"

#include <memory>

class ORArchiveBackend;
class ORExpansionGuard;
class ORExtractionCallbacks;
class ORProgressReporter;
struct ORBackendEntry;

// The data of the backend's current entry, read to its end: written into a file, or only
// read through the backend's checks (a test). Either way it counts for the progress and
// the stop; what is written counts against the expansion limit.
class OREntryData
{
public:
    OREntryData(ORArchiveBackend *backend, bool isVolumeSet, ORExtractionCallbacks &callbacks,
                ORProgressReporter &progress, ORExpansionGuard &guard);
    ~OREntryData();
    // The backend that the data is read from from now on (one that reads ahead, and back).
    void setBackend(ORArchiveBackend *backend) { m_backend = backend; }

    // True for the entries that carry data of their own.
    static bool holdsData(const ORBackendEntry &entry);
    // True when the entry carries data that the backend cannot decrypt.
    bool cannotDecrypt(const ORBackendEntry &entry) const;

    // Writes the data into the open file fd (holes stay holes, and a file that ends in one
    // is made as long as the entry); fd < 0 reads the data and drops it.
    int write(int fd, const ORBackendEntry &entry, const OREntryProperties &properties);
    // A test of one entry, reported as its extraction would be.
    int test(const ORBackendEntry &entry, const OREntryProperties &properties);

private:
    ORArchiveBackend *m_backend;
    bool m_isVolumeSet;
    ORExtractionCallbacks &m_callbacks;
    ORProgressReporter &m_progress;
    ORExpansionGuard &m_guard;
    std::unique_ptr<char[]> m_buffer;
};
