#include "archive/backends/ORStuffItX.h"

namespace ORStuffItX {

bool recognises(const QByteArray &head)
{
    return head.startsWith("StuffIt!") || head.startsWith("StuffIt?");
}

} // namespace ORStuffItX
