#include "archive/backends/ORRefusedBackend.h"

#include <QFileInfo>

ORRefusedBackend::ORRefusedBackend(const ORArchiveVolumes::Set &volumes, int code,
                                   const QString &program, const QString &package)
    : m_code(code), m_volume(volumes.first), m_archiveSize(QFileInfo(volumes.first).size()),
      m_program(program), m_package(package)
{
}
