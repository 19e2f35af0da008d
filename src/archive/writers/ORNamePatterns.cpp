#include "archive/writers/ORNamePatterns.h"

ORNamePatterns::ORNamePatterns(const QStringList &patterns) : m_patterns(clean(patterns))
{
    for (const QString &pattern : std::as_const(m_patterns)) {
        QString expression;
        for (const QChar c : pattern) {
            if (c == QLatin1Char('*'))
                expression += QStringLiteral(".*");
            else if (c == QLatin1Char('?'))
                expression += QLatin1Char('.');
            else
                expression += QRegularExpression::escape(QString(c));
        }
        m_expressions << QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                            QRegularExpression::DotMatchesEverythingOption);
    }
}

QStringList ORNamePatterns::clean(const QStringList &patterns)
{
    QStringList kept;
    for (const QString &pattern : patterns) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty() && !trimmed.contains(QLatin1Char('/')) && !kept.contains(trimmed))
            kept << trimmed;
    }
    return kept;
}

QStringList ORNamePatterns::parse(const QString &text)
{
    QString separated = text;
    separated.replace(QLatin1Char('\n'), QLatin1Char(','));
    return clean(separated.split(QLatin1Char(',')));
}

bool ORNamePatterns::matches(const QString &name) const
{
    for (const QRegularExpression &expression : m_expressions)
        if (expression.match(name).hasMatch())
            return true;
    return false;
}
