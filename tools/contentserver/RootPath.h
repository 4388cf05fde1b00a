#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Maps the path of a request to a regular file inside the served root, or to nothing.
class RootPath
{
public:
    explicit RootPath(const QString &root);

    [[nodiscard]] bool isValid() const { return !m_canonicalRoot.isEmpty(); }
    [[nodiscard]] QString canonicalRoot() const { return m_canonicalRoot; }

    // encodedPath is the URL path as sent, percent-encoded, starting with '/'.
    // Returns the canonical path of the file, or nothing for anything that is not a
    // file whose real location lies under the root.
    [[nodiscard]] std::optional<QString> resolve(const QByteArray &encodedPath) const;

private:
    QString m_canonicalRoot;
};
