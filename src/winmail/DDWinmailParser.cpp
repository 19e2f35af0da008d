#include "winmail/DDWinmailParser.h"

#include "winmail/lib/tnef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cstdio>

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
    FILE *stream = fopen(QFile::encodeName(fromUrl.toLocalFile()).constData(), "rb");
    if (stream == nullptr) {
        return false;
    }
    const QByteArray destination = toUrl.toLocalFile().toUtf8();
    int result = tnef::decode_tnef_stream(stream, destination.constData(), "MailBody", "all",
                                          tnef::FLAG_SAVE_BODY);
    fclose(stream);
    return result == 0;
}
