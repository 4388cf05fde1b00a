#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A tab-separated file with one header row, read with quoting disabled (glosses and
// subject names contain '"'). Columns are found by header name so that a reordered
// file still reads correctly, and every failure names the file and its line.
class TsvTable
{
public:
    // Reads a UTF-8 file; fails when it cannot be read or lacks one of the columns.
    static TsvTable fromFile(const QString &path, const QString &sourceName, const QStringList &requiredColumns);
    static TsvTable fromBytes(const QByteArray &bytes, const QString &sourceName, const QStringList &requiredColumns);

    [[nodiscard]] qsizetype rowCount() const { return qsizetype(m_rows.size()); }
    [[nodiscard]] int column(const QString &name) const;
    [[nodiscard]] const QString &cell(qsizetype row, int column) const { return m_rows[size_t(row)][column]; }
    // A whole decimal number; fails naming the row and column otherwise.
    [[nodiscard]] int intCell(qsizetype row, int column) const;
    [[nodiscard]] const QString &source() const { return m_source; }
    // The file line of a data row: the header is line 1.
    [[nodiscard]] static qsizetype lineOf(qsizetype row) { return row + 2; }

    [[noreturn]] void fail(qsizetype row, const QString &message) const;

private:
    QString m_source;
    QStringList m_header;
    std::vector<QStringList> m_rows;
};
