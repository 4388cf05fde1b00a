/*
 * Parses tab-separated bytes into a header and rows of equal width, then serves cells by row and
 * column index. fromFile() only loads the bytes; fromBytes() does the checking, so a table that
 * was returned has every required column. Later cell errors go through fail(), which turns a row
 * index back into a file line.
 */
#include "TsvTable.h"

#include "BuildError.h"

#include <QFile>

TsvTable TsvTable::fromFile(const QString &path, const QString &sourceName, const QStringList &requiredColumns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw BuildError(sourceName, {}, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return fromBytes(file.readAll(), sourceName, requiredColumns);
}

TsvTable TsvTable::fromBytes(const QByteArray &bytes, const QString &sourceName, const QStringList &requiredColumns)
{
    TsvTable table;
    table.m_source = sourceName;
    const QString text = QString::fromUtf8(bytes);
    qsizetype start = 0;
    qsizetype lineNumber = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        // A last line without a newline runs to the end of the text; start then passes the size
        // and ends the loop.
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (lineNumber == 1) {
            table.m_header = line.toString().split(u'\t');
            continue;
        }
        // Only an empty line at the very end is dropped. One further up becomes a single empty
        // field, which fails the width check when the header has more columns. No line is skipped
        // silently, so lineOf() stays exact.
        if (line.isEmpty() && start >= text.size())
            break;
        QStringList fields = line.toString().split(u'\t');
        if (fields.size() != table.m_header.size()) {
            throw BuildError(
                sourceName, BuildError::line(lineNumber),
                QStringLiteral("%1 fields where the header has %2").arg(fields.size()).arg(table.m_header.size()));
        }
        table.m_rows.push_back(std::move(fields));
    }
    if (table.m_header.isEmpty())
        throw BuildError(sourceName, {}, QStringLiteral("the file is empty"));
    for (const QString &name : requiredColumns) {
        if (!table.m_header.contains(name))
            throw BuildError(sourceName, BuildError::line(1),
                             QStringLiteral("no column \"%1\" in the header").arg(name));
    }
    return table;
}

// Gives -1 for an unknown name, an index that must not reach cell().
int TsvTable::column(const QString &name) const
{
    return int(m_header.indexOf(name));
}

int TsvTable::intCell(qsizetype row, int column) const
{
    bool ok = false;
    const int value = cell(row, column).toInt(&ok);
    if (!ok)
        fail(row,
             QStringLiteral("column \"%1\" is not a whole number: \"%2\"").arg(m_header[column], cell(row, column)));
    return value;
}

void TsvTable::fail(qsizetype row, const QString &message) const
{
    throw BuildError(m_source, BuildError::line(lineOf(row)), message);
}
