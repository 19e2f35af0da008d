#include "archive/backends/codecs/ORStoredDecoder.h"

int ORStoredDecoder::decode(QByteArray *out)
{
    const qsizetype start = out->size();
    out->resize(start + blockSize);
    const qint64 got = m_input->read(out->data() + start, blockSize);
    out->resize(start + got);
    return got == 0 ? End : 0;
}
