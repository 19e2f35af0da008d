#pragma once

#include <QByteArray>

// StuffIt X (.sitx), the format of StuffIt 7 and later: known by its signature, but its
// structure and methods have no public description, so it is not read; the job says so.
namespace ORStuffItX {

// True when the first bytes of a file are a StuffIt X archive's ("StuffIt!" or "StuffIt?").
bool recognises(const QByteArray &head);

} // namespace ORStuffItX
