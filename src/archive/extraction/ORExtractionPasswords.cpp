/*
 * Turns the password that was set into bytes and hands out the same bytes only once between two
 * calls of startEntry(). provide() offers the password already there first and asks the delegate
 * only when nothing new is left. The delegate's answer has to arrive through setPassword() during
 * that call, because the second untried() reads the same fields.
 */
#include "archive/extraction/ORExtractionPasswords.h"

#include "archive/core/ORArchiveBackend.h"
#include "archive/extraction/ORExtractionCallbacks.h"
#include "archive/names/OREncodings.h"

void ORExtractionPasswords::setPassword(const QString &password)
{
    m_password = password;
    m_hasPassword = true;
}

QByteArray ORExtractionPasswords::bytes() const
{
    if (m_backend && m_backend->caresAboutPasswordEncoding() && !m_encodingName.isEmpty()) {
        const quint32 encoding = OREncodings::encodingForName(m_encodingName);
        // A name that maps to None falls through to UTF-8.
        if (encoding != OREncodings::None)
            return OREncodings::encode(m_password, encoding);
    }
    return m_password.toUtf8();
}

std::optional<QByteArray> ORExtractionPasswords::given() const
{
    if (!m_hasPassword)
        return std::nullopt;
    return bytes();
}

std::optional<QByteArray> ORExtractionPasswords::untried()
{
    if (!m_hasPassword)
        return std::nullopt;
    const QByteArray password = bytes();
    // Bytes are compared, not text, so the same password counts as new once another encoding
    // changes its bytes.
    if (m_tried.contains(password))
        return std::nullopt;
    m_tried.append(password);
    return password;
}

std::optional<QByteArray> ORExtractionPasswords::provide(ORExtractionCallbacks &callbacks)
{
    if (auto password = untried())
        return password;
    if (!callbacks.delegate() || callbacks.stopRequested())
        return std::nullopt;
    // None yet, or the one given did not fit: the delegate may give another. The same one
    // again ends the attempts, so that a remembered wrong password cannot loop.
    callbacks.delegate()->extractionNeedsPassword(callbacks.extractor());
    if (callbacks.shouldStop())
        return std::nullopt;
    return untried();
}
