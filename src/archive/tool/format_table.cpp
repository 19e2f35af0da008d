// tarnvale_format_table: prints the coverage table of the supported formats in Markdown;
// given a file (README.md), puts it between the file's format table markers instead.
#include "archive/core/ORFormatTable.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    const QByteArray table = ORFormatTable::markdownTable().toUtf8();
    if (argc < 2) {
        std::fwrite(table.constData(), 1, size_t(table.size()), stdout);
        return 0;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray text = file.readAll();
    file.close();
    const QByteArray begin("<!-- format table begin -->\n");
    const QByteArray end("<!-- format table end -->");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end);
    if (from < 0 || to < from) {
        std::fprintf(stderr, "%s has no format table markers\n", argv[1]);
        return 1;
    }
    text.replace(from + begin.size(), to - from - begin.size(), table);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
