#pragma once

#include <QString>

#include <optional>

// What this build of the application is: its name, package name, version and build
// number. The build number is the one the data server's minimum is compared with; the
// build sets it (QURAN_BUILD_NUMBER).
struct PackageInfo {
    QString appName;
    QString packageName;
    QString version;
    QString buildNumber;

    [[nodiscard]] static PackageInfo current();
    // The build number as a number; none when it is not one.
    [[nodiscard]] std::optional<qint64> buildNumberValue() const;
};
