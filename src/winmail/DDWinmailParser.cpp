#include "winmail/DDWinmailParser.h"

#include "winmail/lib/mail.h"
#include "winmail/lib/message.h"
#include "winmail/lib/tnef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtGlobal>

#include <cstdio>

namespace {

// What can be read of a damaged stream is kept: a checksum that fails marks what was
// made from its attribute.
constexpr uint32_t PANE_FLAGS = tnef::FLAG_SAVE_BODY | tnef::FLAG_NUMBER_NEW | tnef::FLAG_EMBEDDED |
                                tnef::FLAG_LENIENT_CHECKSUM;

QString text(const char *utf8)
{
    return utf8 != nullptr ? QString::fromUtf8(utf8).trimmed() : QString();
}

QDateTime dateOf(const tnef::TnefDate &d)
{
    const QDate date(d.year, d.month, d.day);
    const QTime time(d.hour, d.min, d.sec);
    if (d.year == 0 || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, QTimeZone::utc());
}

void fill(DDWinmailParser::Message &message, const tnef::MessageSummary &summary)
{
    if (message.subject.isEmpty())
        message.subject = text(summary.subject);
    if (message.senderName.isEmpty())
        message.senderName = text(summary.sender_name);
    if (message.senderAddress.isEmpty())
        message.senderAddress = text(summary.sender_address);
    if (!message.date.isValid())
        message.date = dateOf(summary.date);
}

const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

bool DDWinmailParser::isMailFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(512);
    return tnef::looks_like_mail(QFile::encodeName(path).constData(), bytes(head),
                                 static_cast<size_t>(head.size()));
}

bool DDWinmailParser::isWinmailFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    if (head.size() == 4 && tnef::get_u32(bytes(head)) == tnef::TNEF_SIGNATURE)
        return true;
    return path.endsWith(QStringLiteral(".eml"), Qt::CaseInsensitive);
}

DDWinmailParser::Result DDWinmailParser::decodeFile(const QString &path, const QString &folder,
                                                    Damage *damage)
{
    tnef::DecodeReport report;
    const Result result = decodeInto(path, folder, &report);
    if (damage) {
        damage->badChecksums = report.bad_checksums;
        for (const std::string &file : report.damaged_files)
            damage->files << QFile::decodeName(QByteArray::fromStdString(file));
    }
    return result;
}

DDWinmailParser::Result DDWinmailParser::decodeInto(const QString &path, const QString &folder,
                                                    tnef::DecodeReport *report)
{
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    const QByteArray destination = QFile::encodeName(folder);
    if (isMailFile(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Failed;
        const QByteArray mail = file.readAll();
        const int rc =
            tnef::decode_mail(bytes(mail), static_cast<uint64_t>(mail.size()),
                              destination.constData(), "MailBody", "all", PANE_FLAGS, report);
        return rc == 0 ? Decoded : rc == tnef::MAIL_NO_TNEF ? NoWinmailPart : Failed;
    }
    FILE *stream = fopen(QFile::encodeName(path).constData(), "rb");
    if (stream == nullptr)
        return Failed;
    const int result = tnef::decode_tnef_stream(stream, destination.constData(), "MailBody", "all",
                                                PANE_FLAGS, report);
    fclose(stream);
    return result == 0 ? Decoded : Failed;
}

bool DDWinmailParser::extractWinmailFromURL(const QUrl &fromUrl, const QUrl &toUrl)
{
    if (toUrl.isLocalFile() && !QFileInfo::exists(toUrl.toLocalFile())) {
        QDir().mkpath(toUrl.toLocalFile());
    }
    if (!fromUrl.isLocalFile()) {
        Q_ASSERT_X(false, "DDWinmailParser", "fromUrl must be a valid file URL!");
        qCritical("fromUrl must be a valid file URL!");
        return false;
    }
    if (!toUrl.isLocalFile()) {
        Q_ASSERT_X(false, "DDWinmailParser", "toUrl must be a valid file URL!");
        qCritical("toUrl must be a valid file URL!");
        return false;
    }
    return decodeFile(fromUrl.toLocalFile(), toUrl.toLocalFile()) == Decoded;
}

DDWinmailParser::Message DDWinmailParser::readMessage(const QString &path)
{
    Message message;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return message;
    const QByteArray data = file.readAll();
    if (isMailFile(path)) {
        tnef::MailContents mail;
        if (!tnef::mail_read(bytes(data), static_cast<uint64_t>(data.size()), &mail))
            return message;
        fill(message, mail.header);
        if (mail.count > 0) {
            tnef::MessageSummary summary;
            if (tnef::read_message_summary(mail.parts[0].data, mail.parts[0].len, &summary)) {
                fill(message, summary);
                tnef::summary_free(&summary);
            }
        }
        tnef::mail_free(&mail);
        return message;
    }
    tnef::MessageSummary summary;
    if (tnef::read_message_summary(bytes(data), static_cast<uint64_t>(data.size()), &summary)) {
        fill(message, summary);
        tnef::summary_free(&summary);
    }
    return message;
}
