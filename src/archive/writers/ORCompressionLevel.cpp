#include "archive/writers/ORCompressionLevel.h"

#include <QThread>

namespace ORCompressionLevels {

int threads(int limit)
{
    // Qt counts the cores of the process's affinity mask.
    return qBound(1, QThread::idealThreadCount(), qMax(1, limit));
}

} // namespace ORCompressionLevels
