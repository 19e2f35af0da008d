#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class ORExtractionCallbacks;
class ORExtractionTarget;
class ORNameEncodingChoice;

// The names of a streamed pass that were written under provisional names, and their
// renaming once the pass has read every name.
class ORDeferredNames
{
public:
    // The provisional name for the raw name; each name is noted once, in the archive's order.
    QString defer(const QByteArray &bytes);
    void clear();

    // With the encoding detected from all names in choice: asks for the encodings in the
    // archive's order, as the pass would have, renames the items in target and removes the
    // links that now lead out. items: the top-level items, given their final names.
    int finish(ORNameEncodingChoice &choice, ORExtractionTarget &target, QStringList *items,
               ORExtractionCallbacks &callbacks);

private:
    QList<QPair<QByteArray, QString>> m_names; // raw name, provisional name
    QSet<QByteArray> m_seen;
};
