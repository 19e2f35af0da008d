#pragma once

#include "archive/names/ORRawName.h"
#include "extraction/ORExtractionProgress.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

// What an extraction job asks of its row in the task window. The row
// (ORArchiveTaskView) implements it; tests use a scripted stand-in.
//
// The worker-side operations are called on the job's worker thread and return only
// when they are done: questions block until the user has answered in the row.
class ORArchiveTaskViewBase
{
public:
    virtual ~ORArchiveTaskViewBase() = default;

    // Main thread. The cancel action: selector is an invokable method of target taking
    // (QObject *sender); a null target means no action.
    virtual void setCancelAction(const QByteArray &selector, QObject *target) = 0;

    // Main thread, does not block: shows message as an error to confirm and calls
    // confirmed once the user has confirmed it.
    virtual void showNotice(const QString &message, std::function<void()> confirmed) = 0;

    // Worker thread.
    virtual void setName(const QString &name) = 0;
    virtual void setProgress(double fraction) = 0;
    // A report with bytes, speed and time left; a row that shows only the bar takes
    // the fraction.
    virtual void setProgressReport(const ORExtractionProgress &progress)
    {
        if (progress.fraction >= 0)
            setProgress(progress.fraction);
    }
    // True for continue, false for stop; *ignoreAll takes the ignore-all check box.
    virtual bool displayError(const QString &message, bool *ignoreAll) = 0;
    // Shows message as the reason the job fails, to be confirmed; returns at once (the
    // job, and the jobs after it, do not wait for the confirmation).
    virtual void displayOpenError(const QString &message) = 0;
    // The chosen platform encoding number, 0 for stop.
    virtual quint32 displayEncodingSelectorForRawName(const ORRawName &name) = 0;
    // The password, or a null string for stop; *applyToAll takes the apply-to-all check
    // box and *encoding the chosen password encoding (0 for the default).
    virtual QString displayPasswordInputWithApplyToAllPointer(bool *applyToAll,
                                                              quint32 *encoding) = 0;
    // The same question after the password given before was wrong: the row says so.
    virtual QString displayPasswordInputAfterWrongPassword(bool *applyToAll, quint32 *encoding)
    {
        return displayPasswordInputWithApplyToAllPointer(applyToAll, encoding);
    }
    // An entry has grown far past what its archive could hold: true keeps going, false
    // (the default answer, and that of a row that cannot ask) stops the job.
    virtual bool displayExpansionQuestion(const QString &message)
    {
        Q_UNUSED(message);
        return false;
    }
};
