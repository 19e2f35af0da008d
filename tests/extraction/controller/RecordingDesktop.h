/*
 * Constructing the object installs it as the ORDesktop instance and destroying it clears that, so
 * desktop calls in between end up in public lists for a test to read.
 */
#pragma once

#include "platform/ORDesktop.h"

#include <QStringList>

// Records what the program asks of the desktop instead of doing it.
class RecordingDesktop : public ORDesktop
{
public:
    RecordingDesktop() { ORDesktop::setInstance(this); }
    ~RecordingDesktop() override { ORDesktop::setInstance(nullptr); }

    bool moveToTrash(const QString &folder, const QStringList &names) override
    {
        // The folder is overwritten by each call, while the names accumulate.
        trashedFolder = folder;
        trashedNames += names;
        return true;
    }
    void openFolder(const QString &path) override { opened.append(path); }
    void revealItem(const QString &path) override { revealed.append(path); }

    QString trashedFolder;
    QStringList trashedNames;
    QStringList opened;
    QStringList revealed;
};
