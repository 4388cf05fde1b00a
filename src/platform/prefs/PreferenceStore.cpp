/*
 * Keeps the settings as a JSON object in memory and mirrors it to one file. The constructor loads
 * the file once; after that getters read memory only, while setters go through put(), which
 * changes memory, starts the save timer and emits valueChanged. When the timer fires, save() hands
 * the whole object to the background writer. m_writable links loading and saving: it is cleared
 * when the file cannot be opened, or is unusable and cannot be moved aside, and from then on
 * values change in memory only.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/system/LogCategories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {
// The file has the form {"format": 1, "values": {...}}, with the settings inside values.
constexpr auto kFormat = "format";
constexpr auto kValues = "values";
} // namespace

PreferenceStore::PreferenceStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
{
    load();
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kWriteDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &PreferenceStore::save);
    connect(&m_writer, &BackgroundFileWriter::failed, this, [this](const QString &, const QString &error) {
        qCWarning(lcPrefs).noquote() << "Cannot write preferences" << m_filePath << ":" << error;
        m_writeError = error;
        Q_EMIT writeFailed(error);
    });
}

// A change made within the last write delay exists only in memory, and the timer that would save
// it is about to be destroyed.
PreferenceStore::~PreferenceStore()
{
    flush();
}

void PreferenceStore::flush()
{
    // A running timer is the sign of unsaved changes, as it is started by a change and stops when
    // it fires.
    if (m_saveTimer.isActive()) {
        m_saveTimer.stop();
        save();
    }
    // Needed even when nothing was pending, since an earlier save may still be with the writer.
    m_writer.waitForWrites();
}

void PreferenceStore::load()
{
    QFile file(m_filePath);
    // No file, as on a first run, is not an error: the store stays empty and writable.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // We cannot tell what it holds, so this run must not replace it.
        m_loadError = file.errorString();
        m_writable = false;
        qCWarning(lcPrefs).noquote() << "Cannot read preferences" << m_filePath << ":" << m_loadError
                                     << "- using defaults and leaving the file untouched";
        return;
    }
    // A few settings take a few kilobytes; a file far larger is not ours, and reading it
    // would hold up the start.
    if (file.size() > kMaxFileSize) {
        const qint64 size = file.size();
        // Closed before setAside() renames it, because Windows may refuse to rename an open file.
        file.close();
        setAside(QStringLiteral("%1 bytes, more than the %2 a preferences file may have").arg(size).arg(kMaxFileSize));
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Valid JSON of another shape, such as [] or {"values": 3}, is set aside just as text that
    // does not parse.
    if (error.error == QJsonParseError::NoError && doc.isObject()
        && doc.object().value(QLatin1String(kValues)).isObject()) {
        m_values = doc.object().value(QLatin1String(kValues)).toObject();
        return;
    }
    setAside(error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("unexpected content"));
}

void PreferenceStore::setAside(const QString &reason)
{
    m_loadError = reason;
    const QString aside = m_filePath + QStringLiteral(".corrupt-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // QFile::rename does not overwrite, so a name already taken, by a file set aside in the same
    // second, counts as a failure and stops saving.
    if (QFile::rename(m_filePath, aside)) {
        qCWarning(lcPrefs).noquote() << "Preferences file" << m_filePath << "cannot be used (" << m_loadError
                                     << "); kept as" << aside << "and starting with defaults";
    } else {
        m_writable = false;
        qCWarning(lcPrefs).noquote() << "Preferences file" << m_filePath << "cannot be used (" << m_loadError
                                     << ") and cannot be moved aside; using defaults without saving";
    }
}

std::optional<bool> PreferenceStore::getBool(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isBool())
        return std::nullopt;
    return v.toBool();
}

std::optional<qint64> PreferenceStore::getInt(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    // JSON has a single number type, so a value stored by setDouble as 2.0 reads here as 2, while
    // 2.5 gives nothing. Whole numbers pass through a double, which is exact up to 2^53.
    if (std::trunc(d) != d)
        return std::nullopt;
    return static_cast<qint64>(d);
}

std::optional<double> PreferenceStore::getDouble(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    // Whole numbers are accepted too: a value stored by setInt as 3 reads as 3.0.
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

std::optional<QString> PreferenceStore::getString(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}

std::optional<QStringList> PreferenceStore::getStringList(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &item : v.toArray()) {
        // One item of another type rejects the whole list: ["a", 1] gives nothing, not ["a"]. An
        // empty array gives an empty list, which differs from nothing.
        if (!item.isString())
            return std::nullopt;
        out.append(item.toString());
    }
    return out;
}

bool PreferenceStore::contains(const QString &key) const
{
    return m_values.contains(key);
}

bool PreferenceStore::setBool(const QString &key, bool value)
{
    return put(key, QJsonValue(value));
}

bool PreferenceStore::setInt(const QString &key, qint64 value)
{
    return put(key, QJsonValue(value));
}

bool PreferenceStore::setDouble(const QString &key, double value)
{
    return put(key, QJsonValue(value));
}

bool PreferenceStore::setString(const QString &key, const QString &value)
{
    return put(key, QJsonValue(value));
}

bool PreferenceStore::setStringList(const QString &key, const QStringList &value)
{
    return put(key, QJsonValue(QJsonArray::fromStringList(value)));
}

bool PreferenceStore::remove(const QString &key)
{
    // An absent key needs no write and no signal, so this succeeds even when the file must not be
    // touched.
    if (!m_values.contains(key))
        return true;
    m_values.remove(key);
    scheduleSave();
    Q_EMIT valueChanged(key);
    return m_writable;
}

bool PreferenceStore::put(const QString &key, const QJsonValue &value)
{
    // Stored before the signal, so a handler that reads the key gets the new value. Setting an
    // equal value again still saves and signals.
    m_values.insert(key, value);
    scheduleSave();
    Q_EMIT valueChanged(key);
    return m_writable;
}

void PreferenceStore::scheduleSave()
{
    // A running timer is not restarted, so a long drag cannot keep putting the write off. Changes
    // at 0, 50 and 190 ms share the write at 200 ms; one at 250 ms starts a new delay ending at
    // 450 ms.
    if (m_writable && !m_saveTimer.isActive())
        m_saveTimer.start();
}

void PreferenceStore::save()
{
    if (!m_writable)
        return;
    // The values are turned into bytes here, so changes made while the writer works do not reach
    // this write.
    QJsonObject root;
    root.insert(QLatin1String(kFormat), 1);
    root.insert(QLatin1String(kValues), m_values);
    m_writer.write(m_filePath, QJsonDocument(root).toJson(QJsonDocument::Indented));
}
