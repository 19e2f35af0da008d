#include "archive/names/ORNameEncodingDetector.h"
#include "archive/names/OREncodings.h"

#include "archive/encodings/EncodingTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>

using namespace OREncodings;
using EncodingTestSupport::decodesAllTo;
using EncodingTestSupport::icuEncode;

namespace {

struct NameSet
{
    const char *label;
    const char *icuCharset; // how the archive's writer encoded the names
    std::vector<const char *> names;
};

// Names as people write them, each set encoded the way the program that made such
// archives does. A detected encoding counts as right when it gives back every name.
const NameSet kRealSets[] = {
    {"Japanese, Windows zip",
     "windows-31j",
     {"会議資料/2023年度_予算案.xlsx", "写真/運動会の写真～その１.jpg",
      "新しいフォルダー/議事録（第３回）.docx", "見積書_株式会社サンプル.pdf",
      "プレゼンテーション資料.pptx", "お客様リスト.csv"}},
    {"Japanese, Windows zip, kanji only",
     "windows-31j",
     {"報告書/月次報告書.doc", "会議録.txt", "契約書（写）.pdf", "名簿.xls"}},
    {"Japanese, NEC and IBM extensions",
     "windows-31j",
     {"①はじめに.txt", "②設定方法.txt", "Ⅲ章/まとめ.txt", "㈱サンプル御中.pdf"}},
    {"Japanese, DOS-era half-width katakana",
     "windows-31j",
     {"ﾃｽﾄﾃﾞｰﾀ.txt", "ｼｽﾃﾑ設定.ini", "ﾒﾓ帳.txt", "ﾌｧｲﾙ一覧.csv", "ﾊﾞｯｸｱｯﾌﾟ/ﾃﾞｰﾀ.dat"}},
    {"Japanese, EUC-JP tar",
     "EUC-JP",
     {"ドキュメント/設定ファイルの説明.txt", "日本語のテスト.txt", "メモ/買い物リスト.txt",
      "画像/桜の写真.png"}},
    {"Chinese Simplified, Windows zip",
     "windows-936",
     {"新建文件夹/工作总结报告.docx", "照片/2019年春节聚会.jpg", "项目合同（最终版）.pdf",
      "会议记录_第三季度.xlsx", "软件安装说明书.txt", "学习资料/数学课件.ppt"}},
    {"Chinese Simplified, GB 18030",
     "GB18030",
     {"毕业论文/参考文献.docx", "课程表.xls", "旅游照片/北京故宫.jpg", "财务报表2021.xlsx"}},
    {"Chinese Simplified, short everyday names",
     "windows-936",
     {"新建文本文档.txt", "说明.txt", "截图/微信图片_20200101.jpg", "简历.doc"}},
    {"Chinese Traditional, Big5 zip",
     "windows-950",
     {"新增資料夾/工作報告.docx", "照片/畢業典禮合照.jpg", "專案企劃書（定稿）.pdf",
      "會議紀錄_第三季.xlsx", "軟體安裝說明.txt", "學習筆記/數學講義.ppt"}},
    {"Korean, Windows zip",
     "windows-949",
     {"새 폴더/업무 보고서.hwp", "사진/가족 여행 2019.jpg", "회의록_3분기.xlsx",
      "프로젝트 계획서(최종).pptx", "설치 방법 안내.txt", "똠방각하.txt"}},
    {"Korean, EUC-KR tar",
     "EUC-KR",
     {"문서/이력서.doc", "음악/좋아하는 노래.mp3", "강의 자료/3주차 과제.pdf"}},
    {"Russian, DOS zip",
     "ibm-866",
     {"Документы/Отчёт за 2020 год.doc", "Фотографии/Отпуск на море.jpg",
      "Новая папка/Список литературы.txt", "Договор поставки.pdf", "Презентация проекта.pptx"}},
    {"Russian, Windows-1251",
     "windows-1251",
     {"Документы/Отчёт за 2020 год.doc", "Фотографии/Отпуск на море.jpg",
      "Новая папка/Список литературы.txt", "Договор поставки.pdf", "Презентация проекта.pptx"}},
    {"Russian, KOI8-R tar",
     "KOI8-R",
     {"Документы/Отчёт за 2020 год.doc", "Фотографии/Отпуск на море.jpg",
      "Новая папка/Список литературы.txt", "Договор поставки.pdf"}},
    {"Ukrainian, Windows-1251",
     "windows-1251",
     {"Звіт/Річний звіт підприємства.doc", "Фото/Київ взимку.jpg", "Її листи.txt"}},
    {"Western, DOS zip (CP437)",
     "ibm-437",
     {"Café/Menü.txt", "Résumé.doc", "Übersicht Präsentation.ppt", "Größenänderung.xls",
      "Señor García.txt", "Fiancée à Noël.doc"}},
    {"Western, DOS zip (CP850)",
     "ibm-850",
     {"Søren/Ærø rejse.txt", "Ångström.doc", "São Paulo relatório.doc", "Ação de graças.txt",
      "Café.txt"}},
    {"Western, Windows-1252",
     "windows-1252",
     {"Café crème.txt", "Résumé 2020.doc", "Straße/Müller’s Übersicht.pdf", "Año nuevo – fotos.zip",
      "Reçu de paiement.pdf", "Mañana/Plan de acción.doc", "Présentation générale.ppt"}},
    {"Western, Mac OS Roman",
     "macintosh",
     {"Résumé.doc", "Café au lait.txt", "Über uns/Größe.rtf", "Noël.jpg"}},
    {"Central European, Windows-1250",
     "windows-1250",
     {"Zażółć gęślą jaźń.txt", "Příliš žluťoučký kůň.doc", "Łódź – mapa.pdf",
      "Sprawozdanie roczne/Podsumowanie.xls"}},
    {"Central European, DOS zip (CP852)",
     "ibm-852",
     {"Zażółć gęślą jaźń.txt", "Příliš žluťoučký kůň.doc", "Łódź mapa.pdf", "Účetní uzávěrka.xls"}},
    {"Greek, Windows-1253",
     "windows-1253",
     {"Έγγραφα/Αναφορά.doc", "Φωτογραφίες διακοπών.jpg", "Νέος φάκελος/σημειώσεις.txt"}},
    {"Hebrew, Windows-1255",
     "windows-1255",
     {"מסמכים/דוח שנתי.doc", "תמונות/חופשה באילת.jpg", "רשימת קניות.txt"}},
    {"Arabic, Windows-1256",
     "windows-1256",
     {"المستندات/تقرير سنوي.doc", "الصور/رحلة إلى دبي.jpg", "قائمة المشتريات.txt"}},
    {"Thai, Windows-874",
     "windows-874",
     {"เอกสาร/รายงานประจำปี.doc", "รูปภาพ/เที่ยวทะเล.jpg", "รายการซื้อของ.txt"}},
    {"Russian, mixed with Latin",
     "windows-1251",
     {"Курсовая работа (final).docx", "Lab_3 Отчёт.pdf", "Фото_IMG_2041.jpg",
      "README по-русски.txt"}},
    {"Turkish, Windows-1254",
     "windows-1254",
     {"Şirket raporu/Gönderilen dosyalar.doc", "İstanbul ağustos.jpg", "Öğrenci listesi.xls",
      "Yıllık bütçe.xlsx", "Müşteri şikayetleri.doc"}},
};

QList<QByteArray> encodeAll(const NameSet &set)
{
    QList<QByteArray> out;
    for (const char *name : set.names)
        out.append(icuEncode(QString::fromUtf8(name), set.icuCharset));
    return out;
}

QStringList texts(const NameSet &set)
{
    QStringList out;
    for (const char *name : set.names)
        out.append(QString::fromUtf8(name));
    return out;
}

} // namespace

TEST(ORNameEncodingDetectorTest, RealNameSetsAreDetectedWithHighConfidence)
{
    for (const NameSet &set : kRealSets) {
        SCOPED_TRACE(set.label);
        const QList<QByteArray> raw = encodeAll(set);
        const auto result = ORNameEncodingDetector::detect(raw);
        ASSERT_NE(find(result.encoding), nullptr) << result.encoding;
        EXPECT_TRUE(decodesAllTo(raw, result.encoding, texts(set)))
            << "detected " << find(result.encoding)->name;
        EXPECT_GE(result.confidence, 0.8f) << find(result.encoding)->name;
        RecordProperty(set.label, std::to_string(result.confidence));
    }
}

TEST(ORNameEncodingDetectorTest, EachNameAloneIsNeverConfidentlyWrong)
{
    // One name says much less than a whole archive: the detector may be unsure, but
    // when it is sure it must be right.
    int right = 0, total = 0;
    for (const NameSet &set : kRealSets) {
        for (const char *name : set.names) {
            const QByteArray raw = icuEncode(QString::fromUtf8(name), set.icuCharset);
            const auto result = ORNameEncodingDetector::detect({raw});
            const bool ok = decodesAllTo({raw}, result.encoding, {QString::fromUtf8(name)});
            ++total;
            right += ok;
            if (!ok) {
                EXPECT_LT(result.confidence, 0.8f)
                    << set.label << ": " << name << " taken for " << result.encoding;
            }
        }
    }
    RecordProperty("single names read right",
                   std::to_string(right) + " of " + std::to_string(total));
    // Even alone, most names are read right.
    EXPECT_GE(right * 10, total * 8) << right << " of " << total;
}

TEST(ORNameEncodingDetectorTest, EveryPairOfNamesIsNeverConfidentlyWrong)
{
    int right = 0, total = 0;
    for (const NameSet &set : kRealSets) {
        const QList<QByteArray> raw = encodeAll(set);
        const QStringList text = texts(set);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            for (qsizetype j = i + 1; j < raw.size(); ++j) {
                const auto result = ORNameEncodingDetector::detect({raw[i], raw[j]});
                const bool ok = decodesAllTo({raw[i], raw[j]}, result.encoding, {text[i], text[j]});
                ++total;
                right += ok;
                if (!ok) {
                    EXPECT_LT(result.confidence, 0.8f)
                        << set.label << ": " << text[i].toStdString() << " + "
                        << text[j].toStdString() << " taken for " << result.encoding;
                }
            }
        }
    }
    RecordProperty("pairs of names read right",
                   std::to_string(right) + " of " + std::to_string(total));
    EXPECT_GE(right * 10, total * 9) << right << " of " << total;
}

TEST(ORNameEncodingDetectorTest, ShortOrAmbiguousNamesGiveLowConfidence)
{
    const struct
    {
        const char *label;
        QList<QByteArray> names;
    } cases[] = {
        {"one kanji", {icuEncode(QString::fromUtf8("表.txt"), "windows-31j")}},
        {"one Cyrillic word", {icuEncode(QString::fromUtf8("Дом"), "windows-1251")}},
        {"one accented letter", {QByteArray("Caf\x82.txt")}},
        {"two bytes valid in every CJK set", {QByteArray("\xb0\xa1.txt")}},
        {"one hangul syllable", {icuEncode(QString::fromUtf8("가.txt"), "windows-949")}},
    };
    for (const auto &c : cases) {
        const auto result = ORNameEncodingDetector::detect(c.names);
        EXPECT_LT(result.confidence, 0.8f) << c.label << " -> " << result.encoding;
    }
}

TEST(ORNameEncodingDetectorTest, BinaryGarbageIsNotTrusted)
{
    std::mt19937 random(7);
    QList<QByteArray> names;
    for (int i = 0; i < 20; ++i) {
        QByteArray name;
        for (int k = 0; k < 12; ++k)
            name.append(char(0x80 + random() % 0x80));
        names.append(name);
    }
    EXPECT_LT(ORNameEncodingDetector::detect(names).confidence, 0.5f);
}

TEST(ORNameEncodingDetectorTest, UnicodeAndAsciiNames)
{
    const auto ascii = ORNameEncodingDetector::detect({"readme.txt", "src/main.c", "a b/c-d_e"});
    EXPECT_EQ(ascii.encoding, UTF8);
    EXPECT_FLOAT_EQ(ascii.confidence, 1.0f);

    const auto utf8 =
        ORNameEncodingDetector::detect({QString::fromUtf8("日本語/ファイル.txt").toUtf8(),
                                        QString::fromUtf8("Привет.doc").toUtf8(), "plain.txt"});
    EXPECT_EQ(utf8.encoding, UTF8);
    EXPECT_GE(utf8.confidence, 0.95f);

    const auto one = ORNameEncodingDetector::detect({QString::fromUtf8("café.txt").toUtf8()});
    EXPECT_EQ(one.encoding, UTF8);
    EXPECT_GE(one.confidence, 0.8f);

    // "\xc2\x85" is well-formed but a control character: not a real UTF-8 name.
    const auto control = ORNameEncodingDetector::detect({QByteArray("a\xc2\x85.txt")});
    EXPECT_NE(control.encoding, UTF8);

    EXPECT_EQ(ORNameEncodingDetector::detect({}).encoding, None);
}

TEST(ORNameEncodingDetectorTest, UnicodeNamesBesideLegacyNamesDoNotHideThem)
{
    // A zip with some entries flagged UTF-8 and the others in the DOS code page.
    QList<QByteArray> names = {QString::fromUtf8("Привет.txt").toUtf8(),
                               QString::fromUtf8("Здравствуйте.txt").toUtf8()};
    const QStringList legacy = {QString::fromUtf8("Отчёт за год.doc"),
                                QString::fromUtf8("Фотографии/Москва.jpg"),
                                QString::fromUtf8("Список дел.txt")};
    QList<QByteArray> legacyRaw;
    for (const QString &name : legacy)
        legacyRaw.append(icuEncode(name, "ibm-866"));
    names += legacyRaw;
    const auto result = ORNameEncodingDetector::detect(names);
    EXPECT_TRUE(decodesAllTo(legacyRaw, result.encoding, legacy)) << result.encoding;
    EXPECT_GE(result.confidence, 0.8f);
}

TEST(ORNameEncodingDetectorTest, SevenBitIso2022JpNames)
{
    const QList<QByteArray> names = {icuEncode(QString::fromUtf8("日本語.txt"), "ISO-2022-JP"),
                                     "plain.txt"};
    EXPECT_EQ(ORNameEncodingDetector::detect(names).encoding, ISO2022JP);
}

TEST(ORNameEncodingDetectorTest, ANameThatCannotBeDecodedLowersConfidence)
{
    // A healthy Shift JIS set with one name cut in the middle of a character.
    const NameSet &japanese = kRealSets[0];
    QList<QByteArray> names = encodeAll(japanese);
    const auto healthy = ORNameEncodingDetector::detect(names);
    names.append(names.first().left(3));
    const auto damaged = ORNameEncodingDetector::detect(names);
    EXPECT_LT(damaged.confidence, healthy.confidence);
    EXPECT_LT(damaged.confidence, 0.8f);
}

TEST(ORNameEncodingDetectorTest, LargeArchivesAreDecidedOnAllNames)
{
    // Many names: detection samples them, but a name outside the sample that the
    // winner cannot decode must still count.
    const NameSet &set = kRealSets[4]; // GBK
    QList<QByteArray> names;
    const QList<QByteArray> base = encodeAll(set);
    for (int i = 0; names.size() < 100000; ++i)
        names.append(base[i % base.size()] + QByteArray::number(i));
    const auto result = ORNameEncodingDetector::detect(names);
    EXPECT_TRUE(decodesAllTo(base, result.encoding, texts(set))) << result.encoding;
    EXPECT_GE(result.confidence, 0.8f);

    names[names.size() / 2 + 1] = QByteArray("\x81\x20"); // not GBK, not Big5, not CP949
    const auto broken = ORNameEncodingDetector::detect(names);
    EXPECT_LT(broken.confidence, 0.8f);
}

TEST(ORNameEncodingDetectorTest, CloseReadingsAreAskedAbout)
{
    // Names that two code pages turn into text that reads well either way: the
    // detector may lean to one, but must not be sure enough to skip the question.
    const struct
    {
        const char *label;
        QList<QByteArray> names;
        std::vector<quint32> plausible;
    } cases[] = {
        {"Hungarian ő or Estonian õ",
         {icuEncode(QString::fromUtf8("őr.txt"), "windows-1250")},
         {Windows1250, Windows1252}},
        {"Hungarian ő or Turkish ı",
         {icuEncode(QString::fromUtf8("Tőke.txt"), "windows-1250"),
          icuEncode(QString::fromUtf8("Erő.txt"), "windows-1250")},
         {Windows1250, MacRoman}},
        {"Turkish ğ or Icelandic ð, over two names",
         {icuEncode(QString::fromUtf8("Ağa.txt"), "windows-1254"),
          icuEncode(QString::fromUtf8("Dağ.txt"), "windows-1254")},
         {Windows1254, Windows1252}},
        {"Turkish ğ, Icelandic ð or Lithuanian š",
         {icuEncode(QString::fromUtf8("Ağa.txt"), "windows-1254")},
         {Windows1254, Windows1252, 142}},
        {"a Greek or an Arabic word",
         {icuEncode(QString::fromUtf8("Νέα"), "windows-1253")},
         {Windows1253, 141}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = ORNameEncodingDetector::detect(c.names);
        EXPECT_LT(result.confidence, 0.8f);
        EXPECT_NE(std::find(c.plausible.begin(), c.plausible.end(), result.encoding),
                  c.plausible.end())
            << result.encoding;
    }
}
