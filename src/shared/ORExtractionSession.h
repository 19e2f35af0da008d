#pragma once

#include <QList>
#include <QMutex>
#include <QString>

// What the extractions of one run of the program share: the password the user gave for
// the whole batch (with the text encoding it was typed for) and the entries that the
// next extraction job takes. The extract queue runs one job at a time, but the browser
// sets the password from the main thread while a job's worker reads it, so every access
// is guarded.
class ORExtractionSession
{
public:
    ORExtractionSession() = default;
    ORExtractionSession(const ORExtractionSession &) = delete;
    ORExtractionSession &operator=(const ORExtractionSession &) = delete;
    // Wipes the password.
    ~ORExtractionSession();

    // The program's one session.
    static ORExtractionSession &shared();

    // Overwrites the password (every copy that shares its characters sees zeros) and
    // forgets its encoding.
    void clearGlobalPassword();
    // Keeps a copy of password with a buffer of its own: a job wipes its copy when it
    // ends, the batch's stays until the queue drains.
    void setGlobalPassword(const QString &password, quint32 encoding);
    // Null when none was given.
    QString globalPassword() const;
    // The encoding number the password was typed for; 0 for none in particular.
    quint32 globalPasswordEncoding() const;

    // The entries (indices into the archive) that the next job extracts; empty for all.
    void setEntrySelectionList(const QList<int> &indices);
    QList<int> entrySelectionList() const;

private:
    mutable QMutex lock;
    QString password;
    quint32 passwordEncoding = 0;
    QList<int> entrySelection;
};
