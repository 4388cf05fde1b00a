#pragma once

#include <QUrl>

#include <functional>

// Opens web addresses in the system's browser. Tests install a handler to see what
// would have been opened.
class UrlOpener
{
public:
    using Handler = std::function<bool(const QUrl &)>;

    [[nodiscard]] static bool canOpen(const QUrl &url);
    static bool open(const QUrl &url);
    static void setHandler(Handler handler);
};
