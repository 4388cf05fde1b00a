#pragma once

#include "platform/system/BackgroundFileWriter.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// The key-value preference store: one JSON file of typed values (boolean, integer,
// real, text, list of texts). Values change in memory at once; the file follows a
// moment later, written off the UI thread through an atomic replace, and the changes
// of that moment (a slider drag) are written once. Destroying the store writes what
// is pending, so what one run sets the next run reads. A corrupt file, or one larger
// than kMaxFileSize, is kept aside under another name and the store starts empty; a file
// that cannot be read is never overwritten during that run.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    // How long changes gather before one write.
    static constexpr int kWriteDelayMs = 200;
    // A file larger than this is set aside unread, as a corrupt one is.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit PreferenceStore(const QString &filePath, QObject *parent = nullptr);
    ~PreferenceStore() override;

    // Each getter gives nothing when the key is absent or holds a value of another type.
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;
    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;

    // Each setter returns whether the value will be written: false when this run must
    // not touch the file (it could not be read). A write that fails is reported by
    // writeFailed().
    bool setBool(const QString &key, bool value);
    bool setInt(const QString &key, qint64 value);
    bool setDouble(const QString &key, double value);
    bool setString(const QString &key, const QString &value);
    bool setStringList(const QString &key, const QStringList &value);
    bool remove(const QString &key);

    [[nodiscard]] QString filePath() const { return m_filePath; }
    // Empty when the file was read (or absent); otherwise what went wrong at load.
    [[nodiscard]] QString loadError() const { return m_loadError; }
    [[nodiscard]] bool writable() const { return m_writable; }
    // Empty while writes succeed; otherwise why the last one failed.
    [[nodiscard]] QString writeError() const { return m_writeError; }

    // Writes pending changes now and waits for the file (shutdown and tests).
    void flush();

Q_SIGNALS:
    void valueChanged(const QString &key);
    void writeFailed(const QString &error);

private:
    void load();
    // Moves the file that could not be used out of the way (or, failing that, stops this
    // run from writing over it); the store starts empty.
    void setAside(const QString &reason);
    bool put(const QString &key, const QJsonValue &value);
    void scheduleSave();
    void save();

    QString m_filePath;
    QJsonObject m_values;
    QString m_loadError;
    bool m_writable = true;
    QString m_writeError;
    QTimer m_saveTimer;
    BackgroundFileWriter m_writer;
};
