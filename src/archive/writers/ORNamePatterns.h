#pragma once

#include <QList>
#include <QRegularExpression>
#include <QStringList>

// Names of files and folders to leave out of an archive: each pattern is a whole name in
// which * stands for any run of characters and ? for one ("*.tmp", "Thumbs.db"); letter
// case counts. A pattern never holds a "/": it is matched against one name, at any depth.
class ORNamePatterns
{
public:
    ORNamePatterns() = default;
    explicit ORNamePatterns(const QStringList &patterns);

    // The patterns as given, trimmed, without empty ones, those with a "/" and repeats.
    static QStringList clean(const QStringList &patterns);
    // A list typed by the user: patterns separated by commas or line breaks.
    static QStringList parse(const QString &text);

    QStringList patterns() const { return m_patterns; }
    bool isEmpty() const { return m_patterns.isEmpty(); }
    bool matches(const QString &name) const;

private:
    QStringList m_patterns;
    QList<QRegularExpression> m_expressions;
};
