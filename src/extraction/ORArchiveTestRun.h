#pragma once

#include <QCoreApplication>
#include <QString>

class ORArchiveManageController;

// The worker's part of a test job: every entry is read to its end through the
// extraction's checks and nothing is written where the user would see it (what another
// program must unpack goes to a private folder in the user's cache); the result names
// the damaged entries and those that could not be checked. Part of the job, which owns
// it.
class ORArchiveTestRun
{
    Q_DECLARE_TR_FUNCTIONS(ORArchiveManageController)
public:
    explicit ORArchiveTestRun(ORArchiveManageController &job) : job(job) {}

    void test();
    // Codes that mean the data itself is broken, rather than that it could not be checked.
    static bool isDamage(int code);

private:
    // The sentence that ends a test: all intact, or what is damaged.
    QString testResultText(int code) const;

    ORArchiveManageController &job;
};
