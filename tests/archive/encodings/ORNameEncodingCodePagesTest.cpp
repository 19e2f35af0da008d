// Name sets in the single-byte code pages people named files in, short and long,
// each checked by what the detected encoding makes of the names.

#include "archive/names/OREncodings.h"
#include "archive/names/ORNameEncodingDetector.h"

#include "archive/encodings/EncodingTestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

using EncodingTestSupport::decodesAllTo;
using EncodingTestSupport::icuEncode;

namespace {

struct CodePageSet
{
    const char *charset; // ICU name of the code page the names were written in
    const char *label;
    std::vector<const char *> names;
};

QList<QByteArray> encodeAll(const CodePageSet &set)
{
    QList<QByteArray> out;
    for (const char *name : set.names)
        out.append(icuEncode(QString::fromUtf8(name), set.charset));
    return out;
}

QStringList texts(const CodePageSet &set)
{
    QStringList out;
    for (const char *name : set.names)
        out.append(QString::fromUtf8(name));
    return out;
}

std::string describe(quint32 encoding)
{
    const OREncodings::Info *info = OREncodings::find(encoding);
    return info ? info->name : "none";
}

// Several names: right, and sure enough not to ask.
const std::vector<CodePageSet> kLongSets = {
    {"windows-1255",
     "Hebrew, eight names",
     {"משפחה/תמונות מבר המצווה.jpg", "משפחה/הזמנה לחתונה.pdf", "עבודה/דוח רבעוני.xlsx",
      "עבודה/מצגת ללקוח.pptx", "עבודה/חוזה עבודה חתום.pdf", "לימודים/סיכום הרצאה 5.docx",
      "לימודים/מטלה בסטטיסטיקה.pdf", "קבלות/קבלה חשמל.pdf"}},
    {"ibm-862",
     "Hebrew, DOS",
     {"מכתבים/מכתב לעירייה.txt", "מכתבים/תשובה מהבנק.txt", "רשימת טלפונים.txt",
      "ספר טלפונים ישן.dbf"}},
    {"windows-1256",
     "Arabic",
     {"المشاريع/مشروع الجسر/المخططات.pdf", "المشاريع/مشروع الجسر/جدول الكميات.xlsx",
      "المشاريع/التقرير الشهري - مارس.docx", "الموارد البشرية/طلب إجازة.docx",
      "الموارد البشرية/كشف الحضور.xlsx"}},
    {"windows-1253",
     "Greek",
     {"Σχολείο/Ιστορία - εργασία.docx", "Σχολείο/Φυσική - ασκήσεις.pdf",
      "Οικογένεια/Βάπτιση Μαρίας.jpg", "Οικογένεια/Πρόσκληση γάμου.pdf",
      "Λογαριασμοί/Ρεύμα Ιανουάριος.pdf"}},
    {"ibm-737",
     "Greek, DOS",
     {"ΕΓΓΡΑΦΑ/ΕΠΙΣΤΟΛΗ ΠΡΟΣ ΔΗΜΟ.TXT", "ΕΓΓΡΑΦΑ/Αίτηση άδειας.txt", "Πελάτες/Διευθύνσεις.dbf",
      "Πελάτες/Υπόλοιπα λογαριασμών.txt"}},
    {"windows-1254",
     "Turkish",
     {"Okul/Türk dili ödevi.docx", "Okul/Fizik deney föyü.pdf", "Aile/Düğün davetiyesi.pdf",
      "Aile/Sünnet töreni fotoğrafları.jpg", "Faturalar/Doğalgaz faturası Şubat.pdf"}},
    {"ibm-857",
     "Turkish, DOS",
     {"Muhasebe/Çek listesi.txt", "Muhasebe/Gelir tablosu.xls", "Müşteri adresleri.dbf",
      "Şirket yazışmaları.doc"}},
    {"windows-1258",
     "Vietnamese with combining tone marks",
     {"Học tập/Bài kiểm tra Toán.docx", "Học tập/Đề cương Lịch sử.pdf",
      "Gia đình/Đám cưới chị Hương.jpg", "Gia đình/Thiệp mời sinh nhật.pdf",
      "Hóa đơn/Tiền điện tháng Hai.pdf"}},
    {"windows-874",
     "Thai",
     {"โรงเรียน/รายงานภาษาไทย.docx", "โรงเรียน/แบบฝึกหัดฟิสิกส์.pdf", "ครอบครัว/งานบวชพี่ชาย.jpg",
      "ครอบครัว/การ์ดแต่งงาน.pdf", "ใบแจ้งค่าไฟ กุมภาพันธ์.pdf"}},
    {"windows-1257",
     "Lithuanian and Latvian",
     {"Mokykla/Lietuvių kalbos rašinys.docx", "Mokykla/Fizikos užduotys.pdf",
      "Šeima/Vestuvių kvietimas.pdf", "Ģimene/Kāzu ielūgums.pdf",
      "Rēķini/Elektrība februāris.pdf"}},
    {"windows-1250",
     "Hungarian, the letters Western code pages lack",
     {"Őszi vásár plakát.pdf", "Űrlap - adatlap kitöltése.docx", "Kőbányai bérlet.pdf"}},
    {"windows-1250",
     "Polish",
     {"Szkoła/Wypracowanie z polskiego.docx", "Szkoła/Zadania z fizyki.pdf",
      "Rodzina/Zaproszenie na ślub.pdf", "Rodzina/Chrzciny Zosi.jpg", "Rachunki/Prąd za luty.pdf"}},
    {"ibm-852",
     "Czech, DOS",
     {"Škola/Slohová práce z češtiny.doc", "Škola/Úlohy z fyziky.txt",
      "Rodina/Svatební oznámení.doc", "Účty/Elektřina únor.txt"}},
    {"ISO-8859-2",
     "Slovak and Croatian, Latin 2",
     {"Škola/Úlohy z fyziky.pdf", "Rodina/Svadobné oznámenie.pdf", "Računi/Struja za veljaču.pdf",
      "Obitelj/Vjenčanje u Šibeniku.jpg"}},
    {"windows-1252",
     "French and German",
     {"École/Rédaction de français.docx", "École/Exercices de physique.pdf",
      "Familie/Hochzeitseinladung Jürgen.pdf", "Familie/Taufe von Sophie-Chloé.jpg",
      "Rechnungen/Strom Februar – Übersicht.pdf"}},
    {"windows-1252",
     "English with typographic punctuation, prices",
     {"Music/Don’t Stop Me Now – Queen.mp3", "Music/It’s a Kind of Magic.mp3",
      "Shop/Price list 5€ – 20€.pdf", "Shop/Café menu © 2021.pdf", "Notes/Mum’s recipes.docx"}},
    {"ibm-850",
     "Portuguese and Spanish, DOS",
     {"Escola/Redação de português.doc", "Escola/Exercícios de física.txt",
      "Família/Convite de casamento.doc", "Contas/Eletricidade fevereiro.txt",
      "Facturas/Electricidad de febrero - España.txt"}},
    {"ibm-437",
     "German and Swedish, DOS",
     {"Schule/Aufsatz über Märchen.txt", "Schule/Übungen Physik.txt",
      "Familjen/Bröllopsinbjudan.doc", "Räkningar/Elräkning för februari.txt"}},
    {"macintosh",
     "French, Mac OS",
     {"École/Dissertation de français.rtf", "École/Exercices de mathématiques.pdf",
      "Famille/Faire-part de mariage.pdf", "Famille/Baptême de Léa.jpg",
      "Factures/Électricité février.pdf"}},
    {"windows-1251",
     "Russian and Ukrainian",
     {"Школа/Сочинение по литературе.docx", "Школа/Задачи по физике.pdf",
      "Семья/Приглашение на свадьбу.pdf", "Родина/Запрошення на весілля.pdf",
      "Рахунки/Електроенергія лютий.pdf"}},
    {"ibm-866",
     "Russian, DOS",
     {"ДОКУМЕНТЫ/ПИСЬМО В ЖЭК.TXT", "Документы/Справка с работы.doc",
      "Бухгалтерия/Остатки по складу.dbf", "Бухгалтерия/Ведомость за март.xls"}},
    {"KOI8-R",
     "Russian, KOI8-R",
     {"Школа/Сочинение по литературе.txt", "Школа/Задачи по физике.pdf",
      "Семья/Приглашение на свадьбу.pdf", "Счета/Электричество за февраль.pdf"}},
    {"KOI8-U",
     "Ukrainian, KOI8-U",
     {"Школа/Твір з української літератури.txt", "Школа/Задачі з фізики.pdf",
      "Родина/Запрошення на весілля.pdf", "Рахунки/Електроенергія за лютий.pdf"}},
};

// One or two names: right (the detected encoding may still ask when it has little
// to go on, but it must prefer the reading a user would recognise).
const std::vector<CodePageSet> kShortSets = {
    {"windows-1255", "Hebrew, one name", {"חשבונית מס קבלה.pdf"}},
    {"ibm-862", "Hebrew, DOS, one name", {"מכתב לבנק.txt"}},
    {"windows-1256", "Arabic, one name", {"عقد العمل النهائي.pdf"}},
    {"windows-1253", "Greek, one name", {"Βεβαίωση προϋπηρεσίας.pdf"}},
    {"ibm-737", "Greek, DOS, one name", {"Επιστολή προς πελάτη.txt"}},
    {"windows-1254", "Turkish, two names", {"İş başvurusu.docx", "Özgeçmiş.pdf"}},
    {"ibm-857", "Turkish, DOS, two names", {"Yıllık izin.doc", "Müşteri listesi.xls"}},
    {"windows-1258", "Vietnamese, one name", {"Giấy khai sinh của Nguyễn Minh Đức.pdf"}},
    {"windows-874", "Thai, one name", {"สัญญาจ้างงาน.pdf"}},
    {"windows-1257", "Latvian, one name", {"Darba līgums ar Jāni Bērziņu.pdf"}},
    {"windows-1250", "Hungarian, two names", {"Őrség térkép.pdf", "Kőszeg fotók.zip"}},
    {"ibm-852", "Polish, DOS, one name", {"Sprawozdanie z działalności spółki.doc"}},
    {"ISO-8859-2", "Czech, Latin 2, one name", {"Přihláška ke studiu - Jiří Novák.pdf"}},
    {"windows-1252", "German, one name", {"Kündigungsbestätigung für März.pdf"}},
    {"windows-1252", "a price", {"Preis 5€.txt"}},
    {"windows-1252", "an English title", {"Don’t Stop Me Now.mp3"}},
    {"ibm-850", "Portuguese, DOS, one name", {"Relatório de avaliação - João.doc"}},
    {"ibm-437", "French, DOS, two names", {"Procès-verbal.doc", "Réunion générale.txt"}},
    {"macintosh", "German, Mac OS, one name", {"Präsentation über Größenänderungen.key"}},
    {"windows-1251", "Russian, one name", {"Отчёт о проделанной работе.docx"}},
    {"ibm-866", "Russian, DOS, one name", {"Приказ о приёме на работу.doc"}},
    {"KOI8-R", "Russian, KOI8-R, one name", {"Письмо в налоговую.txt"}},
    {"KOI8-U", "Ukrainian, KOI8-U, one name", {"Лист до податкової інспекції.txt"}},
};

} // namespace

TEST(ORNameEncodingCodePagesTest, LongSetsAreReadRightWithoutAsking)
{
    for (const CodePageSet &set : kLongSets) {
        SCOPED_TRACE(std::string(set.charset) + ": " + set.label);
        const QList<QByteArray> raw = encodeAll(set);
        const auto result = ORNameEncodingDetector::detect(raw);
        EXPECT_TRUE(decodesAllTo(raw, result.encoding, texts(set)))
            << "read as " << describe(result.encoding) << ": "
            << OREncodings::decode(raw.first(), result.encoding).toStdString();
        EXPECT_GE(result.confidence, 0.8f) << describe(result.encoding);
    }
}

TEST(ORNameEncodingCodePagesTest, ShortSetsAreReadRight)
{
    for (const CodePageSet &set : kShortSets) {
        SCOPED_TRACE(std::string(set.charset) + ": " + set.label);
        const QList<QByteArray> raw = encodeAll(set);
        const auto result = ORNameEncodingDetector::detect(raw);
        EXPECT_TRUE(decodesAllTo(raw, result.encoding, texts(set)))
            << "read as " << describe(result.encoding) << " (" << result.confidence
            << "): " << OREncodings::decode(raw.first(), result.encoding).toStdString();
    }
}

TEST(ORNameEncodingCodePagesTest, NoNameAloneIsReadWrongWithoutAsking)
{
    // One name says much less than a set: the detector may ask, but when it does
    // not, the name must come out right.
    int right = 0, total = 0;
    for (const auto *sets : {&kLongSets, &kShortSets}) {
        for (const CodePageSet &set : *sets) {
            for (const char *name : set.names) {
                const QByteArray raw = icuEncode(QString::fromUtf8(name), set.charset);
                const auto result = ORNameEncodingDetector::detect({raw});
                const bool ok = decodesAllTo({raw}, result.encoding, {QString::fromUtf8(name)});
                ++total;
                right += ok && result.confidence >= 0.8f;
                if (!ok) {
                    EXPECT_LT(result.confidence, 0.8f)
                        << set.charset << ": " << name << " read as " << describe(result.encoding);
                }
            }
        }
    }
    // Most names carry enough on their own.
    EXPECT_GE(right * 10, total * 6) << right << " of " << total;
}
