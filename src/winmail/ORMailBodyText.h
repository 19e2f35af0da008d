#pragma once

#include <QByteArray>
#include <QString>

// The message body as readable text for the winmail pane: plain text as it is, HTML
// rendered as text, RTF with its text extracted.
namespace ORMailBodyText {

// The text of an RTF document: paragraphs and tabs kept, font tables, pictures and other
// hidden parts left out, \'hh bytes read in the document's code page (\ansicpgN) and
// \uN letters as they are.
QString fromRtf(const QByteArray &rtf);
// The text of an HTML document (main thread: it lays the document out).
QString fromHtml(const QByteArray &html);
// The body of a decoded message in folder: MailBody.txt, else MailBody.html, else
// MailBody.rtf; empty when there is none.
QString bodyTextInFolder(const QString &folder);

} // namespace ORMailBodyText
