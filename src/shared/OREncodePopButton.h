#pragma once

#include <QComboBox>
#include <QFont>
#include <QList>
#include <QString>

class ORRawName;

// A pop-up of the program's text encodings; each item carries its encoding number as
// its tag (tag 0: no particular encoding). Its three forms: with "AUTO Dectect" (the
// filename-encoding setting), with "Default encoding" (a password's encoding), and
// the encodings that can decode one name, each with the name as it reads in it.
class OREncodePopButton : public QComboBox
{
    Q_OBJECT
public:
    struct Entry
    {
        QString name;
        qint64 encoding = 0;
    };

    enum Role {
        TagRole = Qt::UserRole,
        // Where the sample begins in an item's title (the name's length); absent on
        // items without a sample.
        SampleStartRole,
    };

    explicit OREncodePopButton(QWidget *parent = nullptr);

    // Every listed encoding (UTF-16 never), sorted by name with runs of digits compared
    // by their value and case ignored.
    static QList<Entry> encodings();
    static qreal maximumEncodingNameWidthWithAttributes(const QFont &font);

    // name null: every encoding, titled with its name.
    void buildEncodingListMatchingRawName(const ORRawName *name);
    void buildEncodingList();
    void buildEncodingListWithAutoDetect();
    void buildEncodingListWithDefaultEncoding();

    qint64 selectedTag() const;
    qint64 tagAt(int index) const;
    bool isSeparatorAt(int index) const;
    // Selects the first item with the tag; false (selection unchanged) when none has it.
    bool selectItemWithTag(qint64 tag);

    // The fonts of names and of samples.
    static QFont normalFont();
    static QFont smallFont();
    // Where the samples' column begins: the widest name plus 10.
    qreal sampleTabStop() const { return tabStop; }

    // Comparison of encoding names: negative, 0 or positive.
    static int compareNames(const QString &a, const QString &b);
    // A high surrogate not followed by a low one, or a low one not after a high one.
    static bool containsUnpairedSurrogate(const QString &text);

    // The list opens as wide as its widest item: names and samples show whole.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal tabStop = 0;
};
