#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>

// What libarchive does not tell about RAR 5 archives, read from their file headers.
namespace ORRar5Headers {

// Names (UTF-8, as stored) of the files whose data is encrypted, from every volume. Reading
// stops quietly at anything it does not understand; headers that are themselves
// encrypted hide their names.
QSet<QByteArray> encryptedNames(const QStringList &volumes);

} // namespace ORRar5Headers
