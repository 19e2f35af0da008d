#include "archive/backends/codecs/ORSumCheckedDecoder.h"

#include "archive/backends/codecs/ORChecksums.h"
#include "archive/core/ORArchiveError.h"

int ORSumCheckedDecoder::decode(QByteArray *out)
{
    const qsizetype start = out->size();
    const int code = m_inner->decode(out);
    if (code != ORArchiveError::NoError && code != End)
        return code;
    m_sum = ORChecksums::sum16(m_sum, out->constData() + start, out->size() - start);
    if (code == End) {
        const int expected = m_expected();
        if (expected >= 0 && expected != m_sum)
            return ORArchiveError::DamagedData;
    }
    return code;
}
