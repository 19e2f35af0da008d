#pragma once

#include <QString>

// Names a process so that the name stays unique across pid reuse and reboots: the boot
// id, the pid and the process's start time. Used to tell whether the owner of a
// temporary folder is still running.
namespace ORProcessIdentity {

// The token of this process ("bootid:pid:starttime").
QString currentToken();
// True while the process that token names is running. An empty or malformed token
// names nobody (false).
bool isTokenAlive(const QString &token);

} // namespace ORProcessIdentity
