#include "archive/names/ORNameEncodingModels.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace ORNameEncodingModels {

namespace {

// Frequent characters, most frequent first, followed by the words that file names
// are made of (documents, photos, folders, reports ...). Duplicates are harmless.
const char kSimplified[] =
    "的一是不了在人有我他这个们中来上大为和国地到以说时要就出会可也你对生能而子那得于着下自之"
    "年过发后作里用道行所然家种事成方多经么去法学如都同现当没动面起看定天分还进好小部其些主样理"
    "心她本前开但因只从想实日军者意无力它与长把机十民第公此已工使情明性知全三又关点正业外将两高间"
    "由问很最重并物手应战向头文体政美相见被利什二等产或新己制身果加西斯月话合回特代内信表化老给世"
    "位次度门任常先海通教儿原东声提立及比员解水名真论处走义各入几口认条平系气题活尔更别打女变四神"
    "总何电数安少报才结反受目太量再感建务做接必场件计管期市直德资命山金指克许统区保至队形社便空决"
    "治展马科司五基眼书非则听白却界达光放强即像难且权思王象完设式色路记南品住告类求据程北边死张该"
    "交规万取拉格望觉术领共确传师观清今切院让识候带导争运笑飞风步改收根干造言联持组每济车亲极林服"
    "快办议往元英士证近失转夫令准布始怎存未远叫台单影具罗字爱击流备兵连调深商算质团集百需价花党华"
    "城石级整府离况亚请技际约示复病息究线似官火断精满支视消越器容照须九增研写称企八功包片史委查轻"
    "易早曾除农找装广显阿李标谈吃图念六引历首医局突专费号尽另周较注语仅考落青随选列武红响虽推势参"
    "希古众构房半节土投某案黑维革划致陈律足态护七兴派孩验责营星够章音跟志底站严巴例防族供效续施留"
    "讲型料终答紧黄绝奇察母京段依批群项故按河米围江织害斗双境客纪采举攻父苏密低朝友诉止细愿千值仍"
    "男钱破网热助倒育属坐限船职速刻乐否刚威毛状率独球般普弹校苦创假久错承印晚兰试股拿脑预益阳若微"
    "继送急惊伤素药适波夜省初喜卫源食险待述陆习置居劳财环排福纳欢获模充负云停木游龙树层冷洲冲射略"
    "范竟句室异激汉村策演简卡判担州静退既衣您宗积余检差富灵协角占配征修皮胜降阶审坚善压银买养副乱"
    "追帮宣佛岁航优香著田铁控税左右份穿艺背阵草脚概块顿守酒岛托央户烈洋哥索款靠评版宝座释景顾弟登"
    "货互付伯慢欧换闻危忙核暗姐介坏讨丽良序升监临亮露永呼味野架域沙掉括鱼杂误湾吉减编楚肯测败屋跑"
    "梦散温困渐封救贵缺楼县尚移朋画班智亦耳恩短掌恐遗固席松秘谢鲁遇康虑幸均销钟诗藏赶剧票损忽巨旧"
    "端探湖录叶春乡附吸予礼港雨板庭妇归饭额含顺输招婚脱补督油疗旅泽材逐笔鲜词圣择寻厂睡博烟授诺岸"
    "唐卖健堂旁宫借君禁园宋避抓荣孙逃跳顶玉镇雪午练迫篇肉馆遍凡础洞卷坦牛宁纸诸训私庄祖丝翻森塔握"
    "戏隐熟骨访弱蒙歌店软典欲盘扩盖稳忘亿拥杨齐赛趣曲床迎冰虚玩析窗透购替塞休虎途绿兄迅套贸毕唯谷"
    "轮库迹尤竞街促延震甲伟川申缓潜闪售灯针络抵朱抱鼓植纯夏页杰筑折郑贝尊吴秀混雅振染盛舞圆措姓秋"
    "培迷诚宽宇摆梅伸摩盟末悲拍丁赵描聚梁"
    "文件夹新建资料图片照片视频音乐文档项目合同会议记录最终版修改备份副本说明书安装程序设计方案年度"
    "总结计划表格工作学习笔记课件报告模板简历申请审批通知公司部门财务预算发票清单汇总统计数据分析"
    "客户合作协议培训考试答案作业论文讲义教程素材截图壁纸相册旅游家庭婴儿宝宝婚礼生日聚会毕业典礼"
    "下载软件游戏驱动补丁工具手册附件邮件扫描件身份证护照签证合影风景截屏录像视屏电影歌曲专辑";

const char kTraditional[] =
    "的一是不了在人有我他這個們中來上大為和國地到以說時要就出會可也你對生能而子那得於著下自之"
    "年過發後作裡用道行所然家種事成方多經麼去法學如都同現當沒動面起看定天分還進好小部其些主樣理"
    "心她本前開但因只從想實日軍者意無力它與長把機十民第公此已工使情明性知全三又關點正業外將兩高間"
    "由問很最重並物手應戰向頭文體政美相見被利什二等產或新己製身果加西斯月話合回特代內信表化老給世"
    "位次度門任常先海通教兒原東聲提立及比員解水名真論處走義各入幾口認條平系氣題活爾更別打女變四神"
    "總何電數安少報才結反受目太量再感建務做接必場件計管期市直德資命山金指克許統區保至隊形社便空決"
    "治展馬科司五基眼書非則聽白卻界達光放強即像難且權思王象完設式色路記南品住告類求據程北邊死張該"
    "交規萬取拉格望覺術領共確傳師觀清今切院讓識候帶導爭運笑飛風步改收根乾造言聯持組每濟車親極林服"
    "快辦議往元英士證近失轉夫令準布始怎存未遠叫台單影具羅字愛擊流備兵連調深商算質團集百需價花黨華"
    "城石級整府離況亞請技際約示復病息究線似官火斷精滿支視消越器容照須九增研寫稱企八功包片史委查輕"
    "易早曾除農找裝廣顯阿李標談吃圖念六引歷首醫局突專費號盡另周較注語僅考落青隨選列武紅響雖推勢參"
    "希古眾構房半節土投某案黑維革劃致陳律足態護七興派孩驗責營星夠章音跟志底站嚴巴例防族供效續施留"
    "講型料終答緊黃絕奇察母京段依批群項故按河米圍江織害鬥雙境客紀採舉攻父蘇密低朝友訴止細願千值仍"
    "男錢破網熱助倒育屬坐限船職速刻樂否剛威毛狀率獨球般普彈校苦創假久錯承印晚蘭試股拿腦預益陽若微"
    "繼送急驚傷素藥適波夜省初喜衛源食險待述陸習置居勞財環排福納歡獲模充負雲停木遊龍樹層冷洲衝射略"
    "範竟句室異激漢村策演簡卡判擔州靜退既衣您宗積餘檢差富靈協角佔配徵修皮勝降階審堅善壓銀買養副亂"
    "追幫宣佛歲航優香著田鐵控稅左右份穿藝背陣草腳概塊頓守酒島託央戶烈洋哥索款靠評版寶座釋景顧弟登"
    "貨互付伯慢歐換聞危忙核暗姐介壞討麗良序升監臨亮露永呼味野架域沙掉括魚雜誤灣吉減編楚肯測敗屋跑"
    "夢散溫困漸封救貴缺樓縣尚移朋畫班智亦耳恩短掌恐遺固席松秘謝魯遇康慮幸均銷鐘詩藏趕劇票損忽巨舊"
    "端探湖錄葉春鄉附吸予禮港雨板庭婦歸飯額含順輸招婚脫補督油療旅澤材逐筆鮮詞聖擇尋廠睡博煙授諾岸"
    "檔案資料夾圖片照片相簿影片音樂文件專案會議紀錄最終版修改備份副本說明書安裝程式設計方案年度總結"
    "計畫表格工作學習筆記課程報告範本履歷申請審核通知公司部門財務預算發票清單彙整統計數據分析客戶"
    "合作協議訓練考試答案作業論文講義教學素材截圖桌布相冊旅遊家庭嬰兒寶寶婚禮生日聚會畢業典禮下載"
    "軟體遊戲驅動程式工具手冊附件郵件掃描身分證護照簽證合照風景錄影電影歌曲專輯臺灣";

const char kKanji[] =
    "日一国会人年大十二本中長出三時行見月後前生五間上東四今金九入学高円子外八六下来気小七山話女北"
    "午百書先名川千水半男西電校語土木聞食車何南万毎白天母火右読友左休父雨社業者事自分定合地方動部"
    "手立内法政経済議員選党権理対的関新発表開市問題情報教化実用成当持通米連面要以相場制度安全主最代"
    "決務野球統総領設計画資料写真作品録告修正版提出確認様式申請求積契約案件一覧保存原稿講義授業試験"
    "結果予旅家族誕婚愛映像音楽集送信受付記管製説明使取扱注意商価格在庫文配領収証届帳簿給与税算売仕"
    "入支払物品目次第回号期末初週曜朝夜春夏秋冬京都府県区町村駅店屋会館院所場室課係担当者様殿御中"
    "新規作成最終修正版控原本複写改訂草案企画提案見積請求納品検査報告議事録打合資料説明会研修講座"
    "写真画像動画音声映像素材背景壁紙資料集名簿住所電話番号顧客取引先社員部署人事総務経理営業開発"
    "技術設計仕様書手順書取扱説明書図面表紙目次本文付録参考文献論文卒業研究発表会議事録年月日時分"
    "秒前後上下左右大小高低長短新旧古多少内外東西南北春夏秋冬朝昼夕晩元気楽子供家族旅行思出記念誕"
    "生日結婚式卒業式入学式運動会遊園地海山川花火祭旅館温泉"
    "字漢示数値形読号述語章科技習得練答解論感覚熱仲恋因由的段過状況条件環境影響効味識見考察調査"
    "究析評検討判断選択施運督指導育訓援協力携交流参催現達完功失敗善革更変展長増減少拡縮向維持継続"
    "了始準備予約確率第次回号私僕君彼達様方達皆何誰所処都道府県市区町村番地丁目駅線路車船飛機空港"
    "店品物価値段安高料金無有効期限間違正誤良悪多少早遅近遠強弱軽重明暗広狭深浅静動止進退返送届";

const char kHangul[] =
    "이다의는에하고을가지기사서리자대로수도시정일인어한보전아나주여원제상부해신방문라계화동성오미"
    "스트드비장유우마국중생회소관경구공학연개업선세위조내과요들면만그물발용실진식명입행결반영무된"
    "할했습니없있것같작년월날첨파료본최종양획분석안류목록표설치프램음악새폴더견적디테백업복버강노"
    "험답숙친랑를은와으게께까터죠네데던든며야워웨잘잠재저점좀좋준줄즈증직질집짓차참창찾책처천철청체"
    "초총추출충취측칠카커케코크키타탈태터토통투특티판팔패퍼페편평포품푸플피필학함합항핵향허헤현협형"
    "호혹확환활황효후훈휴흐히힘각간갈감갑객거건걸검겨격곡곤골광교군굴궁권귀규균극근글금급긴길김깨"
    "꼬꾸꿈끝남낮냉너넘녀녹논놀농높누눈뉴느늘능단달담당더덕독돈두득등따때떠또뜻락란람래략량러런럼"
    "레려력련렬령례론루르름린림립막말망매맥머먹먼메몸못므민밀바박받밝배번벌범법벽변별병봉북불빌빛"
    "산살삼색섬센셔속손송순술쉬슬승심십싶악알암앞애액약억언얼엄역열염예옥온올옷완왕외욕운울움율"
    "육윤은응익임잔잡쟁절접족존좌죄죽즉즐징"
    "사진문서자료보고서회의록계약서견적서제안서디자인테스트백업복사본수정버전강의노트과제시험답안"
    "숙제여행가족친구생일결혼사랑동영상음악영상폴더파일다운로드첨부양식신청서이력서자기소개서"
    "발표자료프로젝트기획안결과보고업무일지매출현황재고관리고객명단주소록연락처";

class CharSet
{
public:
    CharSet(const char *utf8, char32_t first, char32_t last)
        : m_first(first), m_bits(last - first + 1)
    {
        for (char32_t c : QString::fromUtf8(utf8).toUcs4()) {
            if (c >= first && c <= last)
                m_bits[c - first] = true;
        }
    }
    bool contains(char32_t c) const
    {
        return c >= m_first && c - m_first < m_bits.size() && m_bits[c - m_first];
    }

private:
    char32_t m_first;
    std::vector<bool> m_bits;
};

const CharSet &simplified()
{
    static const CharSet set(kSimplified, 0x4E00, 0x9FFF);
    return set;
}
const CharSet &traditional()
{
    static const CharSet set(kTraditional, 0x4E00, 0x9FFF);
    return set;
}
const CharSet &kanji()
{
    static const CharSet set(kKanji, 0x4E00, 0x9FFF);
    return set;
}
const CharSet &hangul()
{
    static const CharSet set(kHangul, 0xAC00, 0xD7A3);
    return set;
}

} // namespace

bool isFrequentSimplifiedHanzi(char32_t c)
{
    return simplified().contains(c);
}
bool isFrequentTraditionalHanzi(char32_t c)
{
    return traditional().contains(c);
}
bool isFrequentKanji(char32_t c)
{
    return kanji().contains(c);
}
bool isFrequentHangul(char32_t c)
{
    return hangul().contains(c);
}

namespace {

// Letters fold onto the table below U+2000 (Vietnamese ends at U+1EF9).
constexpr char32_t kTableChars = 0x2000;
// A pair as likely as a uniform pick from about 90 letters scores 0: common pairs
// of the language score about +2, pairs the text never shows about -1 to -2.
constexpr float kPairOffset = 4.5f;
// A letter the language does not write at all.
constexpr float kForeign = -5.0f;
// On top of the letter's own likelihood: a letter right after one that the language
// does not write (usually one of another script in the same word).
constexpr float kAfterForeign = -2.0f;
// What a word of another language than the rest of the names costs.
constexpr float kLanguageSwitch = 2.5f;
// Share of the letter distribution spread evenly over the language's alphabet, so
// that a rare letter in an unseen pair is still far likelier than a foreign one.
constexpr double kEven = 0.3;
// How much a letter's overall frequency weighs against the pairs counted for the
// letter before it (more for letters seen less often).
constexpr float kSmoothing = 6.0f;

// A language's letter pairs, counted from its text: P(letter | letter before it),
// with the start and the end of a word as one more "letter".
class LetterPairModel
{
public:
    LetterPairModel(const LanguageText &language);

    Script script() const { return m_script; }
    float prior() const { return m_prior; }
    // ln P(b | a) plus kPairOffset; a and b are folded letters, 0 for a word boundary.
    float pair(char32_t a, char32_t b) const
    {
        const int i = slot(a), j = slot(b);
        if (j < 0)
            return kForeign;
        if (i < 0)
            return m_single[size_t(j)] + kAfterForeign;
        return m_pairs[size_t(i) * m_size + size_t(j)];
    }
    // Like pair(c, 0) for a word that is the letter c alone: the pairs cannot tell
    // that a word ends right after its first letter, which few letters do.
    float alone(char32_t c) const
    {
        const int i = slot(c);
        return i <= 0 ? kForeign : m_alone[size_t(i)];
    }

private:
    // 0 for the boundary, 1.. for the language's letters, -1 for any other letter.
    int slot(char32_t c) const
    {
        if (c == 0)
            return 0;
        return c < kTableChars ? m_slots[c] : -1;
    }

    Script m_script;
    float m_prior;
    std::vector<qint16> m_slots;
    size_t m_size = 1;
    std::vector<float> m_pairs;  // m_size x m_size
    std::vector<float> m_single; // after a letter the language does not have
    std::vector<float> m_alone;
};

// Letters, combining marks and the apostrophe ("don’t", "l’école", "п’ять").
bool isWordCharacter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c) || c == U'\'' || c == 0x2019;
}

// A non-ASCII character that is neither a letter nor punctuation that real names
// put next to letters (apostrophes, quotes, dashes).
bool isStrayInWord(char32_t c)
{
    if (c < 0x80 || isWordCharacter(c) || QChar::isSpace(c))
        return false;
    switch (c) {
    case 0x2013: // – —
    case 0x2014:
    case 0x2018: // ‘ ’ ‚
    case 0x2019:
    case 0x201A:
    case 0x201C: // “ ” „
    case 0x201D:
    case 0x201E:
    case 0x2026: // …
    case 0x00B7: // ·
    case 0x060C: // Arabic comma
    case 0x200C: // zero-width non-joiner (Persian)
        return false;
    default:
        return true;
    }
}

// Case, accents that Greek capitals drop, and spelling variants that say nothing
// about the language.
char32_t fold(char32_t c)
{
    if (c == 0x130) // İ
        return U'i';
    if (c == U'\'' || c == 0x2019)
        return 0x02BC; // one apostrophe, inside the table

    c = QChar::toLower(c);
    switch (c) {
    case 0x0219: // ș, often written ş
        return 0x015F;
    case 0x021B: // ț
        return 0x0163;
    case 0x03AC:
        return 0x03B1;
    case 0x03AD:
        return 0x03B5;
    case 0x03AE:
        return 0x03B7;
    case 0x03AF:
    case 0x03CA:
    case 0x0390:
        return 0x03B9;
    case 0x03CC:
        return 0x03BF;
    case 0x03CD:
    case 0x03CB:
    case 0x03B0:
        return 0x03C5;
    case 0x03CE:
        return 0x03C9;
    case 0x06CC: // Persian yeh, written with the Arabic one in Windows-1256
        return 0x064A;
    default:
        return c;
    }
}

LetterPairModel::LetterPairModel(const LanguageText &language)
    : m_script(language.script), m_prior(language.prior), m_slots(kTableChars, -1)
{
    m_slots[0] = 0;
    const QList<uint> chars =
        QString::fromUtf8(language.text).normalized(QString::NormalizationForm_C).toUcs4();
    auto slotFor = [&](char32_t c) {
        if (c >= kTableChars)
            return -1;
        if (m_slots[c] < 0)
            m_slots[c] = qint16(m_size++);
        return int(m_slots[c]);
    };
    if (m_script == Script::Latin) {
        for (char32_t c = U'a'; c <= U'z'; ++c)
            slotFor(c);
    }
    // Pair counts, with a word boundary before and after every word; words of one
    // letter, and all words by their first letter.
    std::vector<std::pair<int, int>> pairs;
    std::vector<double> starts(kTableChars, 0.0), alone(kTableChars, 0.0);
    int previous = 0, first = 0, length = 0;
    for (qsizetype k = 0; k <= chars.size(); ++k) {
        const char32_t c = k < chars.size() ? chars[k] : U' ';
        const int current = isWordCharacter(c) ? slotFor(fold(c)) : 0;
        if (current < 0)
            continue;
        if (current != 0 || previous != 0)
            pairs.emplace_back(previous, current);
        if (current != 0 && previous == 0) {
            first = current;
            length = 0;
            starts[size_t(first)] += 1;
        }
        if (current != 0)
            ++length;
        else if (previous != 0 && length == 1)
            alone[size_t(first)] += 1;
        previous = current;
    }

    std::vector<double> counts(m_size * m_size, 0.0), rows(m_size, 0.0), single(m_size, 0.0);
    for (const auto &[a, b] : pairs) {
        counts[size_t(a) * m_size + size_t(b)] += 1;
        rows[size_t(a)] += 1;
        single[size_t(b)] += 1;
    }
    double total = 0;
    for (double &s : single) {
        s += 0.5;
        total += s;
    }
    for (double &s : single)
        s = (1 - kEven) * s / total + kEven / double(m_size);
    m_single.resize(m_size);
    m_alone.resize(m_size);
    for (size_t a = 1; a < m_size; ++a)
        m_alone[a] = float(std::log((alone[a] + 0.1) / (starts[a] + 1.0))) + kPairOffset;
    m_pairs.resize(m_size * m_size);
    for (size_t b = 0; b < m_size; ++b)
        m_single[b] = float(std::log(single[b])) + kPairOffset;
    for (size_t a = 0; a < m_size; ++a) {
        for (size_t b = 0; b < m_size; ++b) {
            const double p =
                (counts[a * m_size + b] + kSmoothing * single[b]) / (rows[a] + kSmoothing);
            m_pairs[a * m_size + b] = float(std::log(p)) + kPairOffset;
        }
    }
}

const std::vector<LetterPairModel> &models()
{
    static const std::vector<LetterPairModel> all = [] {
        std::vector<LetterPairModel> v;
        for (const LanguageText &t : languageTexts())
            v.emplace_back(t);
        return v;
    }();
    return all;
}

} // namespace

float letterPairScore(const QString &text, Script script, const char **language)
{
    // The words with a non-ASCII letter, folded, each with how often it occurs; bit 31
    // marks the letters that were not ASCII. Only pairs that involve one of those are
    // weighed: ASCII reads the same in every candidate encoding.
    constexpr char32_t kHigh = 0x80000000u;
    std::unordered_map<std::u32string, int> words;
    std::u32string word;
    bool anyHigh = false;
    const QList<uint> chars = text.toUcs4();
    const auto isLetterAt = [&](qsizetype i) {
        return i >= 0 && i < chars.size() && isWordCharacter(chars[i]);
    };
    for (qsizetype i = 0; i <= chars.size(); ++i) {
        // A symbol stuck to a letter belongs to the word, as a letter no language
        // writes: wrong code pages put ±, ° or box drawing in the middle of words.
        if (isLetterAt(i) || (i < chars.size() && isStrayInWord(chars[i]) &&
                              (isLetterAt(i - 1) || isLetterAt(i + 1)))) {
            const bool high = chars[i] >= 0x80;
            word += fold(chars[i]) | (high ? kHigh : 0);
            anyHigh = anyHigh || high;
            continue;
        }
        if (anyHigh)
            ++words[word];
        word.clear();
        anyHigh = false;
    }

    std::vector<const LetterPairModel *> candidates;
    for (const LetterPairModel &model : models()) {
        if (model.script() == script)
            candidates.push_back(&model);
    }
    if (candidates.empty() || words.empty())
        return 0;
    // Each word under each language, and under the language that suits it best.
    std::vector<float> byLanguage(candidates.size());
    for (size_t m = 0; m < candidates.size(); ++m)
        byLanguage[m] = candidates[m]->prior();
    std::vector<float> wordScores(candidates.size());
    for (const auto &[w, count] : words) {
        float bestForWord = -1e30f;
        for (size_t m = 0; m < candidates.size(); ++m) {
            float sum = 0;
            char32_t previous = 0; // word start
            bool previousHigh = false;
            if (w.size() == 1) {
                const char32_t c = w[0] & ~kHigh;
                sum = candidates[m]->pair(0, c) + candidates[m]->alone(c);
            }
            for (size_t k = 0; w.size() > 1 && k <= w.size(); ++k) {
                const char32_t current = k < w.size() ? w[k] & ~kHigh : 0;
                const bool high = k < w.size() && (w[k] & kHigh);
                if (high || previousHigh)
                    sum += candidates[m]->pair(previous, current);
                previous = current;
                previousHigh = high;
            }
            wordScores[m] = sum;
            bestForWord = std::max(bestForWord, sum);
        }
        // A name set keeps to one language, mostly: a word of another language costs
        // a little on top of its own score.
        for (size_t m = 0; m < candidates.size(); ++m)
            byLanguage[m] += float(count) * std::max(wordScores[m], bestForWord - kLanguageSwitch);
    }
    const size_t best =
        size_t(std::max_element(byLanguage.begin(), byLanguage.end()) - byLanguage.begin());
    if (language) {
        const qsizetype index = candidates[best] - models().data();
        *language = languageTexts()[index].language;
    }
    return byLanguage[best];
}

} // namespace ORNameEncodingModels
