#include "archive/backends/codecs/ORStuffItMethods.h"

#include "archive/ORArchiveError.h"
#include "archive/backends/codecs/ORArsenicDecoder.h"
#include "archive/backends/codecs/ORStoredDecoder.h"
#include "archive/backends/codecs/ORStuffIt13Decoder.h"

namespace ORStuffItMethods {

bool reads(int method)
{
    return method == 0 || method == 13 || method == 15;
}

bool usesForkCrc(int method)
{
    return method != 15;
}

std::unique_ptr<ORDecoder> decoder(int method, ORInputBytes *input, qint64 size, int *error)
{
    switch (method) {
    case 0:
        return std::make_unique<ORStoredDecoder>(input);
    case 13:
        return std::make_unique<ORStuffIt13Decoder>(input, size);
    case 15:
        return std::make_unique<ORArsenicDecoder>(input);
    default:
        *error = ORArchiveError::UnsupportedMethod;
        return nullptr;
    }
}

} // namespace ORStuffItMethods
