// The format table against everything that must agree with it: the fixed extension list,
// the desktop entry's MIME types, the program's MIME definitions, the open panel's filter
// and the README's coverage table.
#include "archive/core/ORFormatTable.h"
#include "shared/CustomePanel.h"
#include "shared/ORSupportedFormats.h"

#include <QFile>
#include <QFileDialog>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(TARNVALE_SOURCE_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

TEST(FormatTable, ExtensionsKeepTheirFixedOrder)
{
    // The list as the program has always had it; drops, the command line and the open
    // panel rely on its order and contents.
    const QStringList fixed =
        QStringLiteral(
            "z01 zip rar r00 r01 r02 r03 r04 r05 r06 r07 r08 7z lha lzh zipx hqx bin macbin sit "
            "sitx as gz gzip tgz tar-gz bz2 bzip2 bz tbz2 tbz jar xz txz tar iso cdi nrg mdf gtar "
            "z taz tar-z lzma xar ace arj pak arc spk zoo lbr lqr lzr cab rpm deb alz dd cpt pit "
            "now sea exe msi cpio cpgz pax warc ha adf adz dms f lzx dcs pkd xms zom pp nsa sar "
            "pdf swf docx app apk cbz cbr nds pkg a pma udf tlz")
            .split(' ');
    ASSERT_EQ(fixed.size(), 95);
    EXPECT_EQ(ORFormatTable::extensions(), fixed);
    EXPECT_EQ(ORSupportedFormats::fileFormatArray(), fixed);
    for (const QString &extension : fixed) {
        const ORFormatTable::Format *format = ORFormatTable::formatOf(extension);
        ASSERT_NE(format, nullptr) << extension.toStdString();
        // A row that reads nothing claims no backend, and one with a backend reads.
        EXPECT_EQ(format->backend == ORFormatTable::Backend::None, format->abilities == 0)
            << extension.toStdString();
        const bool outside = format->backend == ORFormatTable::Backend::SevenZip ||
                             format->backend == ORFormatTable::Backend::Decoder;
        EXPECT_EQ(outside, *format->program != 0 && *format->package != 0)
            << extension.toStdString();
        // Nothing decrypts what it cannot extract.
        if (format->abilities & ORFormatTable::Decrypts) {
            EXPECT_TRUE(format->abilities & ORFormatTable::Extracts) << extension.toStdString();
        }
    }
    EXPECT_EQ(ORFormatTable::formatOf("ZIP"), nullptr);
}

TEST(FormatTable, DesktopEntryOffersTheTableTypes)
{
    const QString entry = sourceFile("resources/desktop/org.tarnvale.Tarnvale.desktop");
    const QRegularExpressionMatch line =
        QRegularExpression("^MimeType=(.*)$", QRegularExpression::MultilineOption).match(entry);
    ASSERT_TRUE(line.hasMatch());
    QStringList offered = line.captured(1).split(';', Qt::SkipEmptyParts);
    QStringList expected = ORFormatTable::desktopMimeTypes();
    offered.sort();
    expected.sort();
    EXPECT_EQ(offered, expected);
    // The document and program types stay out of it.
    for (const char *type : {"application/pdf", "text/x-fortran",
                             "application/vnd.adobe.flash.movie", "application/x-nintendo-ds-rom"})
        EXPECT_FALSE(offered.contains(type)) << type;
}

TEST(FormatTable, ProgramMimeDefinitionsNameTheTableTypes)
{
    // Every file name form that tarnvale.xml adds belongs to the type the table gives
    // for that extension.
    QXmlStreamReader xml(sourceFile("resources/desktop/tarnvale.xml"));
    QString type;
    int globs = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("mime-type")) {
            type = xml.attributes().value("type").toString();
        } else if (xml.name() == QLatin1String("glob")) {
            const QString pattern = xml.attributes().value("pattern").toString();
            ASSERT_TRUE(pattern.startsWith("*.")) << pattern.toStdString();
            const ORFormatTable::Format *format = ORFormatTable::formatOf(pattern.mid(2));
            ASSERT_NE(format, nullptr) << pattern.toStdString();
            EXPECT_EQ(QString::fromLatin1(format->mimeType), type) << pattern.toStdString();
            ++globs;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(globs, 30);
}

TEST(FormatTable, OpenPanelFiltersEveryExtension)
{
    std::unique_ptr<QFileDialog> panel(CustomePanel::openPanelWithTitleMessage(
        "Select an archive to browse", "Open", true, false, false, false, QString(),
        ORSupportedFormats::fileFormatArray()));
    ASSERT_EQ(panel->nameFilters().size(), 1);
    const QRegularExpressionMatch patterns =
        QRegularExpression("\\((.*)\\)$").match(panel->nameFilters().first());
    ASSERT_TRUE(patterns.hasMatch());
    QStringList expected;
    for (const QString &extension : ORFormatTable::extensions())
        expected << "*." + extension;
    EXPECT_EQ(patterns.captured(1).split(' '), expected);
}

TEST(FormatTable, ReadmeHoldsTheGeneratedTable)
{
    // Regenerate with: build/src/archive/tarnvale_format_table README.md
    const QString readme = sourceFile("README.md");
    const QString begin = "<!-- format table begin -->\n";
    const QString end = "<!-- format table end -->";
    const qsizetype from = readme.indexOf(begin);
    const qsizetype to = readme.indexOf(end);
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    const QString table = readme.mid(from + begin.size(), to - from - begin.size());
    EXPECT_EQ(table.toStdString(), ORFormatTable::markdownTable().toStdString());
}

} // namespace
