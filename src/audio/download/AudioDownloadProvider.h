#pragma once

#include "model/QariItem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DownloadManager;

// One reciter's files on disk, for the download screen: how many sura files there are,
// the space they take and each one's size; and the actions on them. Sizes are read off
// the thread that draws.
class AudioDownloadProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int downloadedCount READ downloadedCount NOTIFY changed)
    // "1.50 MB"; empty when nothing is downloaded (the screen shows "zero_kb").
    Q_PROPERTY(QString spaceUsed READ spaceUsed NOTIFY changed)

public:
    AudioDownloadProvider(QariItem qari, QString audioDirectory, QString fileHostUrl, DownloadManager *downloads,
                          QObject *parent = nullptr);

    [[nodiscard]] const QariItem &qari() const { return m_qari; }
    [[nodiscard]] int downloadedCount() const { return m_count; }
    [[nodiscard]] QString spaceUsed() const { return m_spaceUsed; }
    // Size of each sura's file, index sura − 1; 0 when missing.
    [[nodiscard]] const QList<qint64> &fileSizes() const { return m_sizes; }
    [[nodiscard]] QString folder() const;

    // Reads the folder again; the future ends once the numbers are updated.
    QFuture<void> loadInfo();
    // [address, file] of one sura.
    [[nodiscard]] QStringList suraDownloadURLAndPath(int sura) const;
    [[nodiscard]] bool checkIfDownloaded(int sura) const;
    Q_INVOKABLE void deleteSura(int sura);
    Q_INVOKABLE void downloadSura(int sura);
    // Deletes the reciter's folder, but only when it lies strictly inside the audio
    // directory (a catalogue name can never reach outside it).
    Q_INVOKABLE bool removeAll();
    Q_INVOKABLE void downloadAll();

    // "1.50 MB" for 1,572,864 bytes; empty for none; bytes below 1 KB as "0.xx KB".
    [[nodiscard]] static QString sizeText(qint64 bytes);

Q_SIGNALS:
    void changed();

private:
    QariItem m_qari;
    QString m_audioDirectory;
    QString m_fileHostUrl;
    QPointer<DownloadManager> m_downloads;
    int m_count = 0;
    QString m_spaceUsed;
    QList<qint64> m_sizes;
};
