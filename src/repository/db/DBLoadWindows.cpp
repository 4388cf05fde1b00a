/*
 * Finds out which binary file provides SQLite and writes its path and version to the file log.
 * prepareLibrary() gets the path by asking the system which loaded module contains a SQLite
 * function, then logs the version.
 */
#include "repository/db/DBLoadWindows.h"

#include "platform/system/FileLogger.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#else
#include <dlfcn.h>
#endif

namespace {
QString moduleOfLinkedSqlite()
{
    const auto *symbol = reinterpret_cast<const void *>(&sqlite3_libversion);
#if defined(Q_OS_WIN)
    HMODULE module = nullptr;
    // Looks the module up by an address inside it rather than by name. The reference count is left
    // unchanged, so there is no handle to release afterwards.
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(symbol), &module))
        return {};
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
    return length ? QString::fromWCharArray(buffer, int(length)) : QString();
#else
    Dl_info info {};
    // dladdr() returns 0 on failure, unlike most calls of its kind.
    if (dladdr(symbol, &info) == 0 || !info.dli_fname)
        return {};
    return QString::fromLocal8Bit(info.dli_fname);
#endif
}
} // namespace

DBLoadWindows::DBLoadWindows(FileLogger *log)
    : m_log(log)
{ }

QString DBLoadWindows::getDynamicLibPath() const
{
    QString path = moduleOfLinkedSqlite();
    // An empty path means the lookup failed; the executable's own path is logged instead.
    if (path.isEmpty())
        path = QCoreApplication::applicationFilePath();
    path = QDir::cleanPath(path);
    fileLog(QStringLiteral("Injecting ") + path);
    return path;
}

void DBLoadWindows::prepareLibrary() const
{
    (void)getDynamicLibPath();
    fileLog(QStringLiteral("loading sqlite ") + QString::fromLatin1(sqlite3_libversion()));
}

void DBLoadWindows::fileLog(const QString &message) const
{
    // The logger serialises its callers, so the worker thread writes its lines directly.
    if (m_log)
        m_log->println(message);
}
