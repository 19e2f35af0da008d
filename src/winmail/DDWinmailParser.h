#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tnef {
struct DecodeReport;
}

// The winmail pane's entry into the TNEF decoder.
class DDWinmailParser
{
public:
    enum Result {
        Decoded,      // the whole stream (every TNEF part of a mail) was decoded
        Failed,       // not a winmail file or mail, unreadable, or damaged
        NoWinmailPart // a mail without a winmail.dat part
    };

    // What the message says about itself, for the pane's header.
    struct Message
    {
        QString subject;
        QString senderName;
        QString senderAddress;
        QDateTime date; // UTC; invalid when the message has none
    };

    // Decodes the winmail file at `fromUrl` into the folder at `toUrl` (made
    // when missing) with the pane's settings: every attachment (a taken name
    // gets a number), embedded messages into folders of their own, and every
    // body form as "MailBody" files. True when the decoder read the whole
    // stream.
    static bool extractWinmailFromURL(const QUrl &fromUrl, const QUrl &toUrl);

    // What a decode read past: attributes whose checksum failed are kept, and
    // the files made from them are named.
    struct Damage
    {
        quint64 badChecksums = 0;
        QStringList files; // full paths
    };

    // The same for a winmail file or a mail (.eml) that carries winmail.dat
    // parts, with the reason of a failure. An attribute whose checksum fails
    // does not stop the decode: damage, when given, learns of it.
    static Result decodeFile(const QString &path, const QString &folder, Damage *damage = nullptr);

    // Subject, sender and date of a winmail file, or of a mail's header (its
    // first winmail.dat part fills what the header lacks).
    static Message readMessage(const QString &path);

    // Whether the file is read as a mail rather than as a TNEF stream.
    static bool isMailFile(const QString &path);
    // Whether the program opens the file in the winmail pane rather than as an archive:
    // a TNEF stream (whatever its name), or a mail file (.eml).
    static bool isWinmailFile(const QString &path);

private:
    static Result decodeInto(const QString &path, const QString &folder,
                             tnef::DecodeReport *report);
};
