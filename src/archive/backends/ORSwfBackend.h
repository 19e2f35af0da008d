#pragma once

#include "archive/backends/ORMemberBackend.h"
#include "archive/backends/ORSwfStream.h"

// Flash films (.swf), read in the program: their images and sounds, each a file named after
// its character id. JPEG images (with the film's shared tables joined in) as .jpg, those
// with an alpha channel and the lossless bitmaps as .png, PNG and GIF data as it is; MP3
// sounds as .mp3 and uncompressed ones as .wav (the other sound codecs are not read).
// Films compressed with zlib ("CWS") and LZMA ("ZWS") too.
class ORSwfBackend : public ORMemberBackend
{
public:
    // Null when the file is no Flash film.
    static std::unique_ptr<ORSwfBackend> open(const ORArchiveVolumes::Set &volumes);

protected:
    std::unique_ptr<ORDecoder> decoderFor(const Member &member, ORInputBytes *input,
                                          int *error) override;

private:
    enum Kind { Jpeg, JpegWithAlpha, Lossless, LosslessWithAlpha, Passed, Mp3, Pcm, Other };
    struct Asset
    {
        Kind kind = Other;
        int tag = 0;
        qint64 place = 0;        // where the tag's data begins, after the film's header
        qint64 length = 0;       // of the tag's data
        qint64 image = 0;        // where the image or sound data begins in it
        qint64 imageLength = -1; // its length; -1: to the tag's end
        bool damaged = false;    // the film ends inside the tag, or its lengths do not fit
        QByteArray tables;       // the JPEG tables a DefineBits image is joined with
        int rate = 0;
        int bits = 0;
        int channels = 0;
    };

    explicit ORSwfBackend(const ORArchiveVolumes::Set &volumes);
    bool readTags();
    // Adds the asset that the tag's first bytes describe, if it is one.
    void addAsset(int tag, qint64 place, qint64 length, const QByteArray &head);
    // The file an asset gives, or an error code.
    int make(const Asset &asset, QByteArray *out);
    // The JPEG file of an image asset from its tag's data.
    static QByteArray joinedJpeg(const Asset &asset, const QByteArray &data);

    ORSwfStream m_stream;
    QByteArray m_tables; // JPEGTables
    QList<Asset> m_assets;
    std::unique_ptr<ORInputBytes> m_made;
};
