#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The bytes of a Flash film after its 8-byte header, read in order: as they are ("FWS"),
// through zlib ("CWS") or through LZMA ("ZWS"). Reading may go back to an earlier place,
// which decompresses again from the start.
class ORSwfStream
{
public:
    enum Compression { None, Zlib, Lzma };
    enum Status { Fine, Ended, Damaged, Unreadable };

    ORSwfStream();
    ~ORSwfStream();
    ORSwfStream(const ORSwfStream &) = delete;
    ORSwfStream &operator=(const ORSwfStream &) = delete;

    // Recognises the header of the file at path; false when it is no Flash film.
    bool open(const QString &path);
    int version() const { return m_version; }

    // Reads up to size bytes at the current place; fewer at the end (status() says why).
    qint64 read(char *data, qint64 size);
    // Reads length bytes at place into *out; false when they are not all there.
    bool readAt(qint64 place, qint64 length, QByteArray *out);
    // Moves to place (after the header); false when the stream ends before it.
    bool seek(qint64 place);
    qint64 position() const { return m_position; }
    // How far into the file reading has come, for progress.
    qint64 filePosition() const;
    qint64 fileSize() const { return m_file.size(); }
    Status status() const { return m_status; }

private:
    bool restart();
    bool refill();
    qint64 inflateInto(char *data, qint64 size);

    struct Codec;
    QFile m_file;
    Compression m_compression = None;
    int m_version = 0;
    qint64 m_declared = 0;
    qint64 m_dataStart = 8; // where the compressed (or plain) bytes begin in the file
    qint64 m_position = 0;
    Status m_status = Fine;
    QByteArray m_input; // compressed bytes read from the file, not yet taken
    qint64 m_inputTaken = 0;
    std::unique_ptr<Codec> m_codec;
};
