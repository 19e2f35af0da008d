#include "ScriptedTaskRow.h"

#include <QTimer>

int ScriptedTaskRow::passwordQuestions() const
{
    QMutexLocker locker(&m_lock);
    return m_passwordQuestions;
}

int ScriptedTaskRow::encodingQuestions() const
{
    QMutexLocker locker(&m_lock);
    return m_encodingQuestions;
}

QStringList ScriptedTaskRow::errors() const
{
    QMutexLocker locker(&m_lock);
    return m_errors;
}

QStringList ScriptedTaskRow::openErrors() const
{
    QMutexLocker locker(&m_lock);
    return m_openErrors;
}

QStringList ScriptedTaskRow::notices() const
{
    QMutexLocker locker(&m_lock);
    return m_notices;
}

QStringList ScriptedTaskRow::names() const
{
    QMutexLocker locker(&m_lock);
    return m_names;
}

double ScriptedTaskRow::lastProgress() const
{
    QMutexLocker locker(&m_lock);
    return m_progress;
}

QList<ORExtractionProgress> ScriptedTaskRow::reports() const
{
    QMutexLocker locker(&m_lock);
    return m_reports;
}

int ScriptedTaskRow::wrongPasswordQuestions() const
{
    QMutexLocker locker(&m_lock);
    return m_wrongPasswordQuestions;
}

QStringList ScriptedTaskRow::expansionQuestions() const
{
    QMutexLocker locker(&m_lock);
    return m_expansionQuestions;
}

ORRawName ScriptedTaskRow::lastAskedName() const
{
    QMutexLocker locker(&m_lock);
    return m_askedName;
}

void ScriptedTaskRow::clickCancel()
{
    if (m_cancelTarget)
        QMetaObject::invokeMethod(m_cancelTarget, m_cancelSelector.constData(),
                                  Qt::DirectConnection, Q_ARG(QObject *, nullptr));
}

void ScriptedTaskRow::setCancelAction(const QByteArray &selector, QObject *target)
{
    m_cancelSelector = selector;
    m_cancelTarget = target;
}

void ScriptedTaskRow::showNotice(const QString &message, std::function<void()> confirmed)
{
    {
        QMutexLocker locker(&m_lock);
        m_notices.append(message);
    }
    if (confirmed)
        QTimer::singleShot(0, std::move(confirmed));
}

void ScriptedTaskRow::setName(const QString &name)
{
    std::function<void()> first;
    {
        QMutexLocker locker(&m_lock);
        m_names.append(name);
        if (m_names.size() == 1)
            first = onFirstName;
    }
    if (first)
        first();
}

void ScriptedTaskRow::setProgress(double fraction)
{
    QMutexLocker locker(&m_lock);
    m_progress = fraction;
}

void ScriptedTaskRow::setProgressReport(const ORExtractionProgress &progress)
{
    {
        QMutexLocker locker(&m_lock);
        m_reports.append(progress);
    }
    ORArchiveTaskViewBase::setProgressReport(progress);
}

bool ScriptedTaskRow::displayExpansionQuestion(const QString &message)
{
    QMutexLocker locker(&m_lock);
    m_expansionQuestions.append(message);
    return expansionAnswers.isEmpty() ? false : expansionAnswers.takeFirst();
}

QString ScriptedTaskRow::displayPasswordInputAfterWrongPassword(bool *applyToAllFlag,
                                                                quint32 *encoding)
{
    {
        QMutexLocker locker(&m_lock);
        ++m_wrongPasswordQuestions;
    }
    return displayPasswordInputWithApplyToAllPointer(applyToAllFlag, encoding);
}

bool ScriptedTaskRow::displayError(const QString &message, bool *ignoreAllFlag)
{
    if (onError)
        onError();
    QMutexLocker locker(&m_lock);
    m_errors.append(message);
    *ignoreAllFlag = ignoreAll;
    return errorAnswers.isEmpty() ? false : errorAnswers.takeFirst();
}

void ScriptedTaskRow::displayOpenError(const QString &message)
{
    QMutexLocker locker(&m_lock);
    m_openErrors.append(message);
}

quint32 ScriptedTaskRow::displayEncodingSelectorForRawName(const ORRawName &name)
{
    QMutexLocker locker(&m_lock);
    ++m_encodingQuestions;
    m_askedName = name;
    return encodings.isEmpty() ? 0 : encodings.takeFirst();
}

QString ScriptedTaskRow::displayPasswordInputWithApplyToAllPointer(bool *applyToAllFlag,
                                                                   quint32 *encoding)
{
    QMutexLocker locker(&m_lock);
    ++m_passwordQuestions;
    *applyToAllFlag = applyToAll;
    *encoding = passwordEncoding;
    return passwords.isEmpty() ? QString() : passwords.takeFirst();
}
