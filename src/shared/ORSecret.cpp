#include "shared/ORSecret.h"

#include <cstring>
#include <string.h>

namespace ORSecret {

void wipe(QString &text)
{
    auto &d = text.data_ptr();
    // Static texts (literals) have no header and live in read-only memory.
    if (d.d_ptr() && d.data() && d.size > 0)
        ::explicit_bzero(const_cast<char16_t *>(d.data()), size_t(d.size) * sizeof(char16_t));
    text = QString();
}

void wipe(QByteArray &bytes)
{
    auto &d = bytes.data_ptr();
    if (d.d_ptr() && d.data() && d.size > 0)
        ::explicit_bzero(const_cast<char *>(d.data()), size_t(d.size));
    bytes = QByteArray();
}

QString deepCopy(const QString &text)
{
    if (text.isNull())
        return QString();
    return QString(text.constData(), text.size());
}

} // namespace ORSecret
