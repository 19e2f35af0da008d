#include "winmail/ORMailBodyText.h"

#include "shared/ORPreviewLoader.h"
#include "winmail/lib/codepage.h"

#include <QFile>
#include <QTextDocumentFragment>

#include <cstdlib>

namespace {

// Groups whose text is not shown, besides every {\* ...} group.
bool isHiddenDestination(const QByteArray &word)
{
    static const char *const hidden[] = {
        "fonttbl",      "colortbl",  "stylesheet", "info",      "pict",
        "object",       "header",    "footer",     "headerl",   "headerr",
        "footerl",      "footerr",   "footnote",   "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl",   "listtable", "listoverridetable",
        "rsidtbl",      "generator", "filetbl",    "revtbl",    "fldinst",
        "pgdsctbl",     "nonshppict"};
    for (const char *name : hidden) {
        if (word == name)
            return true;
    }
    return false;
}

QString special(const QByteArray &word)
{
    if (word == "par" || word == "line" || word == "sect" || word == "row")
        return QStringLiteral("\n");
    if (word == "tab" || word == "cell")
        return QStringLiteral("\t");
    if (word == "emdash")
        return QString(QChar(0x2014));
    if (word == "endash")
        return QString(QChar(0x2013));
    if (word == "bullet")
        return QString(QChar(0x2022));
    if (word == "lquote")
        return QString(QChar(0x2018));
    if (word == "rquote")
        return QString(QChar(0x2019));
    if (word == "ldblquote")
        return QString(QChar(0x201C));
    if (word == "rdblquote")
        return QString(QChar(0x201D));
    return QString();
}

class RtfText
{
public:
    explicit RtfText(const QByteArray &rtf) : in(rtf) {}

    QString run()
    {
        struct Group
        {
            bool hidden;
            int skipAfterUnicode;
        };
        QList<Group> groups{{false, 1}};
        while (at < in.size()) {
            const char c = in[at];
            if (c == '{') {
                ++at;
                groups.append(groups.last());
                // A group that opens with \* or a hidden destination word is not shown.
                if (peek("\\*"))
                    groups.last().hidden = true;
                continue;
            }
            if (c == '}') {
                ++at;
                if (groups.size() > 1)
                    groups.removeLast();
                continue;
            }
            if (c == '\r' || c == '\n') {
                ++at;
                continue;
            }
            Group &group = groups.last();
            if (c != '\\') {
                ++at;
                if (!group.hidden)
                    bytes.append(c);
                continue;
            }
            ++at;
            if (at >= in.size())
                break;
            const char next = in[at];
            if (next == '\'') {
                bool ok = false;
                const int value = in.mid(at + 1, 2).toInt(&ok, 16);
                at += 3;
                if (ok && !group.hidden)
                    bytes.append(char(value));
                continue;
            }
            if (!isLetter(next)) {
                ++at;
                if (group.hidden)
                    continue;
                if (next == '~')
                    text(QString(QChar(0x00A0)));
                else if (next == '_')
                    text(QStringLiteral("-"));
                else if (next == '{' || next == '}' || next == '\\')
                    bytes.append(next);
                continue;
            }
            QByteArray word;
            while (at < in.size() && isLetter(in[at]))
                word.append(in[at++]);
            bool hasNumber = false;
            int number = 0;
            const qsizetype numberStart = at;
            if (at < in.size() && (in[at] == '-' || isDigit(in[at]))) {
                ++at;
                while (at < in.size() && isDigit(in[at]))
                    ++at;
                number = in.mid(numberStart, at - numberStart).toInt(&hasNumber);
            }
            if (at < in.size() && in[at] == ' ')
                ++at;
            if (isHiddenDestination(word)) {
                group.hidden = true;
                continue;
            }
            if (word == "ansicpg" && hasNumber) {
                flush();
                codepage = uint32_t(number);
                continue;
            }
            if (word == "uc" && hasNumber) {
                group.skipAfterUnicode = qMax(0, number);
                continue;
            }
            if (group.hidden)
                continue;
            if (word == "u" && hasNumber) {
                text(QString(QChar(char16_t(number < 0 ? number + 65536 : number))));
                skipFallback(group.skipAfterUnicode);
                continue;
            }
            const QString replacement = special(word);
            if (!replacement.isEmpty())
                text(replacement);
        }
        flush();
        return out;
    }

private:
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool peek(const char *text) const { return in.mid(at, qsizetype(qstrlen(text))) == text; }

    // The letters that stand in for a \uN letter in readers without Unicode.
    void skipFallback(int count)
    {
        for (int i = 0; i < count && at < in.size(); ++i) {
            if (in[at] == '\\' && at + 1 < in.size() && in[at + 1] == '\'')
                at += 4;
            else if (in[at] == '{' || in[at] == '}' || in[at] == '\\')
                break;
            else
                ++at;
        }
    }

    void text(const QString &s)
    {
        flush();
        out += s;
    }

    // The 8-bit text gathered so far, in the document's code page.
    void flush()
    {
        if (bytes.isEmpty())
            return;
        bytes.replace('\0', ' ');
        char *utf8 = tnef::codepage_to_utf8(bytes.constData(), codepage);
        out += QString::fromUtf8(utf8);
        std::free(utf8);
        bytes.clear();
    }

    const QByteArray &in;
    qsizetype at = 0;
    QByteArray bytes;
    QString out;
    uint32_t codepage = 1252;
};

QByteArray readSmall(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(ORPreviewLoader::TextAndImageLimit);
}

} // namespace

QString ORMailBodyText::fromRtf(const QByteArray &rtf)
{
    QString text = RtfText(rtf).run();
    // Lines that hold only blanks, and blanks that end lines, carry nothing.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
    }
    // At most one empty line between paragraphs.
    QString joined = lines.join(QLatin1Char('\n'));
    while (joined.contains(QStringLiteral("\n\n\n")))
        joined.replace(QStringLiteral("\n\n\n"), QStringLiteral("\n\n"));
    return joined.trimmed();
}

QString ORMailBodyText::fromHtml(const QByteArray &html)
{
    // The body's bytes come as the message stored them: UTF-8 or its code page.
    QString text = ORPreviewLoader::decodeText(html);
    if (text.isNull())
        text = QString::fromUtf8(html);
    return QTextDocumentFragment::fromHtml(text).toPlainText().trimmed();
}

QString ORMailBodyText::bodyTextInFolder(const QString &folder)
{
    const QString base = folder + QStringLiteral("/MailBody");
    if (QFile::exists(base + QStringLiteral(".txt"))) {
        const QString text = ORPreviewLoader::decodeText(readSmall(base + QStringLiteral(".txt")));
        if (!text.trimmed().isEmpty())
            return text.trimmed();
    }
    if (QFile::exists(base + QStringLiteral(".html"))) {
        const QString text = fromHtml(readSmall(base + QStringLiteral(".html")));
        if (!text.isEmpty())
            return text;
    }
    if (QFile::exists(base + QStringLiteral(".rtf")))
        return fromRtf(readSmall(base + QStringLiteral(".rtf")));
    return QString();
}
