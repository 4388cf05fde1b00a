#pragma once

#include <QString>

#include <sqlite3.h>

#include <stdexcept>

// The one error every store operation throws. It carries SQLite's own message so that a
// caller (the search screen, the log) can show it as is; code() is SQLite's result code,
// or 0 when the failure did not come from SQLite (a missing asset, a verse that is not there).
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int code, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_code(code)
        , m_message(message)
    { }

    explicit DatabaseError(const QString &message)
        : DatabaseError(0, message)
    { }

    [[nodiscard]] int code() const { return m_code; }
    // The file itself is damaged (SQLite finds it malformed, or not a database at all), as
    // opposed to a statement, a lock or the disk failing: a copy of the file is needed.
    [[nodiscard]] bool isDamage() const
    {
        const int primary = m_code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
    [[nodiscard]] QString message() const { return m_message; }

    // What went wrong, for a message in words: SQLite's own text for a store's error,
    // the exception's text for any other.
    [[nodiscard]] static QString reasonOf(const std::exception &error)
    {
        if (const auto *db = dynamic_cast<const DatabaseError *>(&error))
            return db->message();
        return QString::fromUtf8(error.what());
    }

private:
    int m_code;
    QString m_message;
};
