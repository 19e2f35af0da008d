#include "app/ORLaunchBatch.h"

void ORLaunchBatch::jobEnded(bool ok)
{
    if (pending > 0)
        --pending;
    if (!ok)
        failed = true;
    finishIfDone();
}

void ORLaunchBatch::seal()
{
    sealed = true;
    finishIfDone();
}

void ORLaunchBatch::finishIfDone()
{
    if (!isFinished() || reported)
        return;
    reported = true;
    emit finished(status());
}
