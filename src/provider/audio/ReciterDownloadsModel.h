#pragma once

#include "audio/AudioProvider.h"
#include "platform/l10n/Localization.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class AudioDownloadProvider;
class DownloadTask;

// The download page of one reciter: its 114 sura files as the sura list shows the suras,
// each downloaded or not and, while the download manager has a task for its address that
// has not ended, downloading with its progress; and the summary above them. It makes its
// own AudioDownloadProvider for the reciter and drops it with the page. The rows follow
// the tasks as they run, and the figures are read from disk again after every download,
// delete and remove-all.
class ReciterDownloadsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY inputsChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputsChanged)
    Q_PROPERTY(int qariId READ qariId WRITE setQariId NOTIFY inputsChanged)
    // The files were read from disk once: the rows can be shown.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The catalogue has this reciter.
    Q_PROPERTY(bool found READ found NOTIFY summaryChanged)
    Q_PROPERTY(QString reciterName READ reciterName NOTIFY summaryChanged)
    Q_PROPERTY(int downloadedCount READ downloadedCount NOTIFY summaryChanged)
    // "3 out of 114", in the interface language's digits.
    Q_PROPERTY(QString downloadedText READ downloadedText NOTIFY summaryChanged)
    // "1.50 MB", or the localised "0 KB" when nothing is stored.
    Q_PROPERTY(QString spaceUsed READ spaceUsed NOTIFY summaryChanged)
    // The question asked before every file of the reciter is deleted.
    Q_PROPERTY(QString removeAllQuestion READ removeAllQuestion NOTIFY summaryChanged)

public:
    enum Role {
        SuraNumberRole = Qt::UserRole + 1,
        NumberTextRole,
        NameRole,
        TransliterationRole,
        TitleRole,
        MeccanRole,
        DownloadedRole,
        DownloadingRole,
        ProgressRole,
    };
    Q_ENUM(Role)

    explicit ReciterDownloadsModel(QObject *parent = nullptr);
    ~ReciterDownloadsModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] AudioProvider *audioProvider() const { return m_audio; }
    void setAudioProvider(AudioProvider *audio);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] int qariId() const { return m_qariId; }
    void setQariId(int id);

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] bool found() const { return m_provider != nullptr; }
    [[nodiscard]] QString reciterName() const;
    [[nodiscard]] int downloadedCount() const;
    [[nodiscard]] QString downloadedText() const;
    [[nodiscard]] QString spaceUsed() const;
    [[nodiscard]] QString removeAllQuestion() const;
    // The provider of the page's reciter; null until the catalogue has it.
    [[nodiscard]] AudioDownloadProvider *provider() const { return m_provider.get(); }

    Q_INVOKABLE void download(int sura);
    Q_INVOKABLE void deleteSura(int sura);
    Q_INVOKABLE void downloadAll();
    // Stops this reciter's downloads and deletes its folder; false when it could not.
    Q_INVOKABLE bool removeAll();

Q_SIGNALS:
    void inputsChanged();
    void readyChanged();
    void summaryChanged();
    // A short message for the reader.
    void notice(const QString &text);

private:
    void makeProvider();
    void onProviderChanged();
    // Watches the task the download manager has now for each sura's address (a finished
    // task is replaced by the next download of the same address).
    void watchTasks();
    void watchTask(int sura);
    void repaintRow(int sura, const QList<int> &roles);
    void scheduleLoadInfo();
    void setReady(bool ready);
    [[nodiscard]] QString text(const char *key, const char *fallback) const;
    [[nodiscard]] bool isDownloading(int sura) const;

    QPointer<AudioProvider> m_audio;
    QPointer<Localization> m_localization;
    int m_qariId = 0;
    std::unique_ptr<AudioDownloadProvider> m_provider;
    QList<QPointer<DownloadTask>> m_tasks;
    QList<bool> m_downloaded;
    bool m_ready = false;
    bool m_loadPending = false;
};
