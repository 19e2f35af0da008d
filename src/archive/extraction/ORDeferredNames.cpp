/*
 * Notes raw names while a pass runs, then settles their encodings and renames what was written.
 * defer() fills a list and a set together: the set answers whether a name was seen, the list keeps
 * the order. finish() walks the list to map provisional names to final ones, then has the target
 * apply the renames.
 */
#include "archive/extraction/ORDeferredNames.h"

#include "archive/core/ORArchiveError.h"
#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/extraction/ORExtractionTarget.h"
#include "archive/extraction/ORNameEncodingChoice.h"
#include "archive/names/OREncodings.h"
#include "archive/names/ORProvisionalNames.h"

#include <unistd.h>

QString ORDeferredNames::defer(const QByteArray &bytes)
{
    const QString name = ORProvisionalNames::provisional(bytes);
    if (!m_seen.contains(bytes)) {
        m_seen.insert(bytes);
        m_names.append({bytes, name});
    }
    return name;
}

void ORDeferredNames::clear()
{
    m_names.clear();
    m_seen.clear();
}

int ORDeferredNames::finish(ORNameEncodingChoice &choice, ORExtractionTarget &target,
                            QStringList *items, ORExtractionCallbacks &callbacks)
{
    ORProvisionalNames names;
    for (const auto &[bytes, provisional] : std::as_const(m_names)) {
        const quint32 encoding = choice.encodingFor(choice.detected(bytes));
        // Settling an encoding can involve the delegate, so a stop is looked for before the name
        // is mapped. Stopping here renames nothing and leaves the notes in place until clear().
        if (callbacks.shouldStop())
            return ORArchiveError::Stopped;
        names.map(provisional, OREncodings::decode(bytes, encoding));
    }
    ORProvisionalNames::Renames renamed;
    QList<QByteArray> links;
    *items = names.finish(
        target.root(), *items, [&choice](const QByteArray &bytes) { return choice.decode(bytes); },
        &renamed, &links);
    // Has to come before the link check, which judges links by the items' new names.
    target.relocate(renamed);
    // A link whose target now names other items must still stay inside.
    for (const QByteArray &link : std::as_const(links)) {
        if (!target.linkLeadsInside(link))
            ::unlink(link.constData());
    }
    clear();
    return ORArchiveError::NoError;
}
