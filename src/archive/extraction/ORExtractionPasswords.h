#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

class ORArchiveBackend;
class ORExtractionCallbacks;

// The password of an extraction and the bytes tried with it. Each entry tries a password
// once: a wrong one is asked for again, and the same one given again ends the attempts.
class ORExtractionPasswords
{
public:
    // backend: whose format may encrypt with the password's bytes in a chosen encoding; null
    // when there is none.
    explicit ORExtractionPasswords(const ORArchiveBackend *backend) : m_backend(backend) {}

    void setPassword(const QString &password);
    void setEncodingName(const QString &encodingName) { m_encodingName = encodingName; }

    // The password set, as bytes, without asking for one.
    std::optional<QByteArray> given() const;
    // A new entry: no password tried yet.
    void startEntry() { m_tried.clear(); }
    // The next password to try for the entry, asking the delegate when the one set was tried.
    std::optional<QByteArray> provide(ORExtractionCallbacks &callbacks);

private:
    QByteArray bytes() const;
    std::optional<QByteArray> untried();

    const ORArchiveBackend *m_backend;
    QString m_password;
    bool m_hasPassword = false;
    QString m_encodingName;
    QList<QByteArray> m_tried;
};
