#pragma once

#include <QByteArray>
#include <QString>

// Passwords in memory: overwritten before they are let go, so that they do not linger
// in freed heap memory.
namespace ORSecret {

// Overwrites text's characters in place (every copy that shares them sees zeros) and
// empties it.
void wipe(QString &text);
void wipe(QByteArray &bytes);
// A copy with a buffer of its own, so that wiping one never touches the other.
QString deepCopy(const QString &text);

} // namespace ORSecret
