#pragma once

#include <QObject>

// The jobs that one launch request (the command line, or a later launch's hand-off)
// asked for, and how they ended. Finished once every job has ended and the request has
// been taken in full; its status is 0 when all succeeded and 1 otherwise.
class ORLaunchBatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void addJob() { ++pending; }
    // A job of this batch ended; ok when it succeeded.
    void jobEnded(bool ok);
    // Every job of the request has been added.
    void seal();

    bool isFinished() const { return sealed && pending == 0; }
    int status() const { return failed ? 1 : 0; }

signals:
    void finished(int status);

private:
    void finishIfDone();

    int pending = 0;
    bool sealed = false;
    bool failed = false;
    bool reported = false;
};
