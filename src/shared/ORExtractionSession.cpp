#include "shared/ORExtractionSession.h"

#include "shared/ORSecret.h"

ORExtractionSession::~ORExtractionSession()
{
    ORSecret::wipe(password);
}

ORExtractionSession &ORExtractionSession::shared()
{
    static ORExtractionSession session;
    return session;
}

void ORExtractionSession::clearGlobalPassword()
{
    QMutexLocker locker(&lock);
    ORSecret::wipe(password);
    passwordEncoding = 0;
}

void ORExtractionSession::setGlobalPassword(const QString &text, quint32 encoding)
{
    QMutexLocker locker(&lock);
    ORSecret::wipe(password);
    password = ORSecret::deepCopy(text);
    passwordEncoding = encoding;
}

QString ORExtractionSession::globalPassword() const
{
    QMutexLocker locker(&lock);
    return password;
}

quint32 ORExtractionSession::globalPasswordEncoding() const
{
    QMutexLocker locker(&lock);
    return passwordEncoding;
}

void ORExtractionSession::setEntrySelectionList(const QList<int> &indices)
{
    QMutexLocker locker(&lock);
    entrySelection = indices;
}

QList<int> ORExtractionSession::entrySelectionList() const
{
    QMutexLocker locker(&lock);
    return entrySelection;
}
