#pragma once

#include <QUrl>

// The winmail pane's entry into the TNEF decoder.
class DDWinmailParser
{
public:
    // Decodes the winmail file at `fromUrl` into the folder at `toUrl` (made
    // when missing) with the pane's settings: every attachment and every body
    // form as "MailBody" files. True when the decoder read the whole stream.
    static bool extractWinmailFromURL(const QUrl &fromUrl, const QUrl &toUrl);
};
