/*
 * Fills in the package details from the application name and build-time macros, and parses the
 * build number on request.
 */
#include "platform/system/PackageInfo.h"

#include <QCoreApplication>

PackageInfo PackageInfo::current()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QStringLiteral("Quran Reader");
    return PackageInfo {
        .appName = name,
        .packageName = QStringLiteral("quran-reader"),
        .version = QStringLiteral(QURAN_APP_VERSION),
        .buildNumber = QStringLiteral(QURAN_BUILD_NUMBER),
    };
}

std::optional<qint64> PackageInfo::buildNumberValue() const
{
    bool ok = false;
    // Surrounding blanks are accepted; empty or non-numeric text gives nullopt, not 0.
    const qint64 value = buildNumber.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
