#pragma once

#include <QColor>
#include <QtGlobal>

#include <array>

namespace Constants {

constexpr bool isDesktop =
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    true;
#else
    false;
#endif

// The colours offered for pins and collections, by index.
constexpr std::array<QRgb, 6> colors = {0xFF4297DB, 0xFF539055, 0xFFBA6268, 0xFFA46BC0, 0xFFC7B574, 0xFFC19757};

// Name of the running system as the web links use it ("android", "ios", "macos", "windows", "linux").
inline const char *osName()
{
#if defined(Q_OS_ANDROID)
    return "android";
#elif defined(Q_OS_IOS)
    return "ios";
#elif defined(Q_OS_MACOS)
    return "macos";
#elif defined(Q_OS_WIN)
    return "windows";
#else
    return "linux";
#endif
}

} // namespace Constants
