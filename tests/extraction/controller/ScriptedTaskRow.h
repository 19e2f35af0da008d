#pragma once

#include "extraction/ORArchiveTaskViewBase.h"

#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <functional>

// Stands in for a job's row: answers every question from a script, as a user
// would, and records what it was asked. Worker-side calls arrive on the job's thread.
class ScriptedTaskRow : public ORArchiveTaskViewBase
{
public:
    // The script. Answers are taken in order; when a list runs out the answer is "stop".
    QStringList passwords; // a null string answers stop
    bool applyToAll = false;
    quint32 passwordEncoding = 0;
    QList<quint32> encodings;     // 0 answers stop
    QList<bool> errorAnswers;     // true = continue
    QList<bool> expansionAnswers; // true = keep going
    bool ignoreAll = false;
    std::function<void()> onFirstName; // run on the worker at the first entry shown
    std::function<void()> onError;     // run on the worker before an error is answered

    // What happened.
    int passwordQuestions() const;
    int encodingQuestions() const;
    QStringList errors() const;     // displayError messages
    QStringList openErrors() const; // displayOpenError messages
    QStringList notices() const;    // showNotice messages
    QStringList names() const;
    double lastProgress() const;
    QList<ORExtractionProgress> reports() const;
    int wrongPasswordQuestions() const; // password questions that said the last one was wrong
    QStringList expansionQuestions() const;
    ORRawName lastAskedName() const;

    // Clicks the row's cancel button.
    void clickCancel();

    void setCancelAction(const QByteArray &selector, QObject *target) override;
    void showNotice(const QString &message, std::function<void()> confirmed) override;
    void setName(const QString &name) override;
    void setProgress(double fraction) override;
    void setProgressReport(const ORExtractionProgress &progress) override;
    bool displayError(const QString &message, bool *ignoreAllFlag) override;
    void displayOpenError(const QString &message) override;
    quint32 displayEncodingSelectorForRawName(const ORRawName &name) override;
    QString displayPasswordInputWithApplyToAllPointer(bool *applyToAllFlag,
                                                      quint32 *encoding) override;
    QString displayPasswordInputAfterWrongPassword(bool *applyToAllFlag,
                                                   quint32 *encoding) override;
    bool displayExpansionQuestion(const QString &message) override;

private:
    mutable QMutex m_lock;
    int m_passwordQuestions = 0;
    int m_encodingQuestions = 0;
    int m_wrongPasswordQuestions = 0;
    QStringList m_expansionQuestions;
    QList<ORExtractionProgress> m_reports;
    QStringList m_errors, m_openErrors, m_notices, m_names;
    double m_progress = -1;
    ORRawName m_askedName;
    QByteArray m_cancelSelector;
    QPointer<QObject> m_cancelTarget;
};
