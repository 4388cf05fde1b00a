#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The key-value preference store: one JSON file of typed values (boolean, integer,
// real, text, list of texts). Every write goes straight to disk through an atomic
// replace, so what one run writes the next run reads. A corrupt file is kept aside
// under another name and the store starts empty; a file that cannot be read is never
// overwritten during that run.
class PreferenceStore : public QObject
{
    Q_OBJECT

public:
    explicit PreferenceStore(const QString &filePath, QObject *parent = nullptr);

    // Each getter gives nothing when the key is absent or holds a value of another type.
    [[nodiscard]] std::optional<bool> getBool(const QString &key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString &key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString &key) const;
    [[nodiscard]] std::optional<QString> getString(const QString &key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;

    // Each setter returns whether the value reached the file.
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

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    void load();
    bool put(const QString &key, const QJsonValue &value);
    bool save();

    QString m_filePath;
    QJsonObject m_values;
    QString m_loadError;
    bool m_writable = true;
};
