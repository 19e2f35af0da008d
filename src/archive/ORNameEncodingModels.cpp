#include "archive/ORNameEncodingModels.h"

#include <QList>
#include <QString>

#include <bitset>
#include <cmath>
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

// Letter frequency (per cent) to score: an average letter scores about 1, a letter
// ten times rarer than average still scores a little, the rarest ones less than 0.
float frequencyScore(float percent, float average)
{
    return 1.0f + 0.4f * std::log(percent / average);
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

float cyrillicLetterScore(char32_t c)
{
    // Russian letter frequencies, а to я.
    static const float kRussian[32] = {8.01f, 1.59f, 4.54f, 1.70f, 2.98f, 8.45f, 0.94f,  1.65f,
                                       7.35f, 1.21f, 3.49f, 4.40f, 3.21f, 6.70f, 10.97f, 2.81f,
                                       4.73f, 5.47f, 6.26f, 2.62f, 0.26f, 0.97f, 0.48f,  1.44f,
                                       0.73f, 0.36f, 0.04f, 1.90f, 1.74f, 0.32f, 0.64f,  2.01f};
    if (c >= 0x0410 && c <= 0x042F)
        c += 0x20;
    else if (c >= 0x0400 && c <= 0x040F)
        c += 0x50;
    if (c >= 0x0430 && c <= 0x044F)
        return frequencyScore(kRussian[c - 0x0430], 3.1f);
    switch (c) {
    case 0x0451: // ё
        return 0.3f;
    case 0x0456: // і, ї, є: Ukrainian and Belarusian
        return 0.6f;
    case 0x0457:
    case 0x0454:
        return 0.3f;
    case 0x0491: // ґ
    case 0x045E: // ў
        return 0.0f;
    default: // Serbian and Macedonian letters, rare next to Russian
        return (c >= 0x0450 && c <= 0x045F) ? -0.5f : -1.0f;
    }
}

namespace {

// а..я as 0..31 (ё as е); -1 for other letters.
int russianIndex(char32_t c)
{
    if (c >= 0x0410 && c <= 0x042F)
        return int(c - 0x0410);
    if (c >= 0x0430 && c <= 0x044F)
        return int(c - 0x0430);
    if (c == 0x0401 || c == 0x0451)
        return 5;
    return -1;
}

} // namespace

float cyrillicPairScore(char32_t first, char32_t second)
{
    // The most frequent letter pairs of Russian words.
    static const char kPairs[] =
        "ст но ен то на ов ни ра во ко ро ал по ре ер пр ли ос ел ет ор не ка ла ва ан ол ть "
        "ом ог ат та ит ин ск го ле ес ве ой ло ми он ей да ие од ак ме ам де ти ки ил об ны "
        "ри че от ям ую ях ия ся за мо вы ем ру им ых ий нн ль тр ци ии ря ду пе ча лю бо ры "
        "зн же сл ук ус ту те ши ше чи ща щи ую ую ок ек ук ыв ав ев ив ад ед уд ож аж из вс "
        "сп см сн св сс кр гр др бр вр зд ан ен ин он ун ят ют ет ат ит ут ас ис ус ам им ум "
        "ах ох их ая яя ое ые ие ой ый ий ее ие бы бу ба бе би бл гл пл кл мл фо фи фа хо ха "
        "хи цы це ца жи жа же жд зи за зо зы ро ру ры ре ри лу лы ле ли ло му мы ма ме ми мо "
        "ну ны на не ни но пу пы па пи по пе ту ты та те ти ку ки ка ке ко ву ви ва ве во ды "
        "ди до де да га ге ги го гу су сы са се си со чт кт шк шн чн сь нь ль ть дь рь вь мь "
        "ья ье ью ъе ал ял ел ил ол ул ыл ар яр ер ир ор ур ыр ак як ек ик ок ук ык ап еп оп "
        "ез аз оз уз ем ём ём ён ёт ёр ёл ён ёк ёс ёж шё чё жё щё лё дё вё";
    static const std::bitset<32 * 32> pairs = [] {
        std::bitset<32 * 32> bits;
        const QList<uint> letters = QString::fromUtf8(kPairs).toUcs4();
        for (qsizetype i = 0; i + 1 < letters.size(); ++i) {
            const int a = russianIndex(letters[i]), b = russianIndex(letters[i + 1]);
            if (a >= 0 && b >= 0)
                bits.set(size_t(a * 32 + b));
        }
        return bits;
    }();
    // Sounds Russian spelling never or hardly ever writes: a word starting with ы,
    // ь or ъ, those after a vowel or a sign, й after a consonant.
    constexpr int kShortI = 9, kHardSign = 26, kYery = 27, kSoftSign = 28;
    const auto isVowel = [](int i) {
        return i == 0 || i == 5 || i == 8 || i == 14 || i == 19 || i == 27 || i == 29 || i == 30 ||
               i == 31;
    };
    const int a = russianIndex(first), b = russianIndex(second);
    if (b < 0)
        return 0.0f;
    const bool sign = b == kHardSign || b == kSoftSign || b == kYery;
    if (a < 0) // first letter of a word (or after a non-Cyrillic letter)
        return (sign && !QChar::isLetter(first)) ? -3.0f : 0.0f;
    if (sign && (isVowel(a) || a == kHardSign || a == kSoftSign || a == kShortI))
        return -2.0f;
    if (b == kShortI && !isVowel(a))
        return -1.5f;
    return pairs.test(size_t(a * 32 + b)) ? 0.5f : -0.4f;
}

float hebrewLetterScore(char32_t c)
{
    // Letter frequencies, א to ת, final forms folded into their letters.
    static const float kHebrew[22] = {6.3f, 4.8f,  1.3f, 2.6f, 8.7f, 10.0f, 0.8f, 2.2f,
                                      1.2f, 11.0f, 2.4f, 7.3f, 6.5f, 4.0f,  1.3f, 2.4f,
                                      1.7f, 0.9f,  2.0f, 5.6f, 4.3f, 5.5f};
    // Index of each code point from U+05D0 to U+05EA.
    static const int kIndex[27] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 10, 11, 12,
                                   12, 13, 13, 14, 15, 16, 16, 17, 17, 18, 19, 20, 21};
    if (c < 0x05D0 || c > 0x05EA)
        return -0.5f;
    return frequencyScore(kHebrew[kIndex[c - 0x05D0]], 4.5f);
}

float greekLetterScore(char32_t c)
{
    // Modern Greek letter frequencies, α to ω (final sigma counted with sigma).
    static const float kGreek[25] = {12.0f, 0.7f, 2.0f, 2.0f, 8.0f, 0.3f, 4.5f, 1.2f, 8.5f,
                                     4.0f,  3.0f, 3.5f, 6.5f, 0.4f, 9.8f, 4.0f, 4.5f, 2.5f,
                                     7.5f,  8.0f, 4.0f, 0.8f, 1.0f, 0.2f, 2.0f};
    // Fold accents and case onto the base letters.
    switch (c) {
    case 0x0386:
    case 0x03AC:
        c = 0x03B1;
        break; // ά
    case 0x0388:
    case 0x03AD:
        c = 0x03B5;
        break; // έ
    case 0x0389:
    case 0x03AE:
        c = 0x03B7;
        break; // ή
    case 0x038A:
    case 0x03AF:
    case 0x03AA:
    case 0x03CA:
    case 0x0390:
        c = 0x03B9;
        break;
    case 0x038C:
    case 0x03CC:
        c = 0x03BF;
        break; // ό
    case 0x038E:
    case 0x03CD:
    case 0x03AB:
    case 0x03CB:
    case 0x03B0:
        c = 0x03C5;
        break;
    case 0x038F:
    case 0x03CE:
        c = 0x03C9;
        break; // ώ
    default:
        break;
    }
    if (c >= 0x0391 && c <= 0x03A9)
        c += 0x20;
    if (c == 0x03C2) // ς
        return frequencyScore(kGreek[0x03C3 - 0x03B1 - 1], 4.2f);
    if (c >= 0x03B1 && c <= 0x03C9) {
        int i = int(c - 0x03B1);
        if (c > 0x03C2)
            --i; // the table has no separate final sigma
        return frequencyScore(kGreek[i], 4.2f);
    }
    return -0.5f;
}

float latinLetterScore(char32_t c)
{
    // How often accented letters occur in the names of the languages that use them
    // (é is everywhere in French, ÿ almost nowhere). Letters not listed score -0.3.
    static const struct
    {
        float score;
        const char *letters;
    } kTiers[] = {
        {1.5f, "é"},       {1.2f, "äöü"},          {1.0f, "èàáóñğşı"},
        {0.9f, "íßščł"},   {0.8f, "åçøąęřěžİ"},    {0.7f, "êúćńśż"},
        {0.6f, "âôã"},     {0.5f, "æůőășțýāēīūė"}, {0.4f, "ëïîùõźňűđţįų"},
        {0.3f, "ûìòœďťľ"}, {0.2f, "ģķļņ"},         {0.0f, "ðþĺ"},
        {-0.2f, "ŕ"},      {-0.5f, "ÿ"},
    };
    static const std::vector<float> scores = [] {
        std::vector<float> v(0x250, -0.3f);
        for (const auto &tier : kTiers) {
            for (char32_t ch : QString::fromUtf8(tier.letters).toUcs4())
                v[ch] = tier.score;
        }
        return v;
    }();
    return c < scores.size() ? scores[c] : -0.3f;
}

quint32 latinLanguagesUsing(char32_t c)
{
    // One bit per orthography. A name set usually keeps to one or two of them; a
    // wrong decoding scatters letters over several.
    static const char *const kLanguages[] = {
        "éèêëàâçîïôùûüœæÿ",     // French
        "äöüßé",                // German
        "áéíóúñü",              // Spanish
        "áàâãéêíóôõúçü",        // Portuguese
        "àèéìíòóùú",            // Italian
        "éëïöüèá",              // Dutch
        "åäöøæéü",              // Scandinavian
        "áéíóúýþæöð",           // Icelandic
        "ąćęłńóśźż",            // Polish
        "áčďéěíňóřšťúůýžäĺľôŕ", // Czech and Slovak
        "áéíóöőúüű",            // Hungarian
        "ăâîșşțţ",              // Romanian
        "čćđšž",                // Croatian, Slovene, Serbian Latin
        "çğıöşüâîûİ",           // Turkish
        "ąčęėįšųūž",            // Lithuanian
        "āčēģīķļņšūž",          // Latvian
        "äöõüšž",               // Estonian
    };
    static const std::vector<quint32> masks = [] {
        std::vector<quint32> m(0x250, 0); // Latin letters end before U+0250
        for (size_t i = 0; i < std::size(kLanguages); ++i) {
            for (char32_t ch : QString::fromUtf8(kLanguages[i]).toUcs4())
                m[ch] |= 1u << i;
        }
        return m;
    }();
    return c < masks.size() ? masks[c] : 0;
}

} // namespace ORNameEncodingModels
