#include "archive/core/ORArchiveBackend.h"

#include "archive/core/ORArchiveError.h"

int ORArchiveBackend::seekEntry(int index, ORBackendEntry *entry)
{
    if (index < 0)
        return ORArchiveError::UnknownError;
    int code = rewind();
    if (code != ORArchiveError::NoError)
        return code;
    for (int i = 0; i <= index; ++i) {
        code = nextEntry(entry);
        if (code == End)
            return ORArchiveError::DamagedData;
        if (code != ORArchiveError::NoError && (isFatal() || i == index))
            return code;
    }
    return ORArchiveError::NoError;
}
