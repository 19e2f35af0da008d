#pragma once

#include <QByteArray>
#include <QList>

// Guesses the encoding of an archive's non-Unicode file names from all of its
// names together (short names alone say too little).
class ORNameEncodingDetector
{
public:
    struct Result
    {
        quint32 encoding = 0; // platform encoding number; 0 when nothing could be said
        float confidence = 0; // 0 to 1
        // The encodings to offer first when the user is asked, most likely first: the
        // detected one, then each one whose different reading of the names came close
        // (members of one family of code pages that the names could not tell apart).
        QList<quint32> likely;
    };

    // names: the raw bytes of every name of one archive, in entry order.
    static Result detect(const QList<QByteArray> &names);
};
