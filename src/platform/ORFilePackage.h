#pragma once

#include <QString>

// A folder that a file manager would show as a single document (an application
// bundle and its kin), recognised by its extension.
namespace ORFilePackage {

bool isFilePackage(const QString &path);
// True when the name ends in one of the bundle extensions (whether or not it exists).
bool hasPackageExtension(const QString &name);

} // namespace ORFilePackage
