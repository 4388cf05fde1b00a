#pragma once

#include <QByteArray>

// The access key every data request must carry in its Api-Key header. The comparison
// takes the same time whatever the offered key is, so the key cannot be guessed byte by
// byte from response times.
class ApiKey
{
public:
    // Published with the app, so a fresh reader and a fresh server work together.
    static constexpr const char *defaultKey = "Tq5Nw8RkLm2VxZ7bHc4PyJ9eFs3GdA6u";

    explicit ApiKey(const QByteArray &key);

    [[nodiscard]] bool accepts(const QByteArray &offered) const;

private:
    QByteArray m_key;
};
