#pragma once

#include "shared/ORProgressOverlay.h"

#include <QList>
#include <QStringList>

class ORUnarchiveWrapper;
struct ORTreeNode;

namespace ORArchiveNodeWriter {

// Writes the entries below the selected nodes into folder: a file under its own name, a
// folder as a new folder with everything below it in its folders; nothing is replaced
// (taken names get a number). Returns the written top-level paths; failures receives
// the names of entries that could not be written, with the cause.
QStringList writeNodes(ORUnarchiveWrapper &wrapper, const QList<const ORTreeNode *> &nodes,
                       const QString &folder, ORProgressOverlay::Progress &progress,
                       QStringList *failures);

} // namespace ORArchiveNodeWriter
