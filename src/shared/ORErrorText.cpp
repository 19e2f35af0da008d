#include "shared/ORErrorText.h"

#include "archive/core/ORArchiveError.h"

#include <QCoreApplication>

namespace ORErrorText {

QString localizedDescriptionOfError(int code)
{
    const QByteArray description = ORArchiveError::describe(code).toUtf8();
    return QCoreApplication::translate("ORArchiveError", description.constData());
}

} // namespace ORErrorText
