#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// Names written before their encoding is known. A streamed archive is extracted in one
// pass, so a name whose encoding the archive does not declare is written under a
// provisional name (each byte above ASCII stands for itself as a private-use character)
// and renamed once all names have been read and the encoding chosen.
class ORProvisionalNames
{
public:
    // The provisional form of raw name bytes, and back.
    static QString provisional(const QByteArray &raw);
    static QByteArray raw(const QString &provisional);
    static bool isProvisional(const QString &name);

    // Records the final name of a provisional entry path (components in step).
    void map(const QString &provisionalPath, const QString &finalPath);

    using Decoder = std::function<QString(const QByteArray &)>;
    using Renames = QList<QPair<QByteArray, QByteArray>>;

    // Renames every provisional item under the root's top-level items (a name taken
    // already gets a free one; a name never mapped is decoded alone with decode),
    // rewrites provisional link targets with decode, and returns the top-level names as
    // they are now. renamed receives old -> new absolute paths in the order renamed
    // (parents first), links the absolute paths of the links rewritten.
    QStringList finish(const QString &root, const QStringList &topLevel, const Decoder &decode,
                       Renames *renamed, QList<QByteArray> *links) const;

private:
    QString finalComponent(const QString &component, const Decoder &decode) const;
    QString fixItem(const QByteArray &parent, const QString &name, const Decoder &decode,
                    Renames *renamed, QList<QByteArray> *links) const;

    QHash<QString, QString> m_components; // provisional component -> final component
};
