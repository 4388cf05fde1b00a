#pragma once

#include "model/Translations.h"
#include "model/WBWDB.h"
#include "platform/system/QmlSingleton.h"
#include "repository/db/StoreEnvironment.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AnalyticsManager;
class DataProvider;
class DbWorker;
class DownloadManager;
class DownloadTask;
class TranslationCatalogue;
class UserDataProvider;

// The content state's downloads: translations and tafsirs (from the catalogue of
// TranslationCatalogue) and word-by-word glosses (from the shipped list of gloss
// languages), each downloaded from the file host through the one download manager,
// deleted, and chosen for reading.
//
// Only what arrived whole counts as downloaded: a download writes a partial file and
// renames it into place at its end, an archive is unpacked through a temporary file, and
// a failed or cancelled download leaves nothing that looks like a work; the lists are
// sorted again and the reader is told. Names from a catalogue become file names and
// addresses only when they are one plain path segment. A work is deleted after its
// store has been let go (on the database worker, after every read handed to it).
class ContentDownloads : public QObject, public QmlSingleton<ContentDownloads>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "English - Saheeh International, ..." for the settings row.
    Q_PROPERTY(QString selectedTranslationNames READ selectedTranslationNames NOTIFY translationsChanged)
    // The name of the gloss language read now; English when the chosen file is missing.
    Q_PROPERTY(QString currentWBWName READ currentWBWName NOTIFY wordByWordChanged)
    Q_PROPERTY(QString currentWBWDB READ currentWBWDB NOTIFY wordByWordChanged)

public:
    static constexpr const char *kWBWCatalogueName = "wbw_db_listv2.json";
    static constexpr const char *kDefaultWBW = "words_en.db";

    struct Services {
        DataProvider *data = nullptr;
        TranslationCatalogue *catalogue = nullptr;
        UserDataProvider *userData = nullptr;
        DownloadManager *downloads = nullptr;
        DbWorker *worker = nullptr;
        AnalyticsManager *analytics = nullptr;
        StoreEnvironment stores;
        QString fileHostUrl;
    };

    explicit ContentDownloads(const Services &services, QObject *parent = nullptr);
    ~ContentDownloads() override;

    [[nodiscard]] QString selectedTranslationNames() const;
    [[nodiscard]] QString currentWBWName() const;
    [[nodiscard]] QString currentWBWDB() const;
    [[nodiscard]] TranslationCatalogue *catalogue() const;

    // --- translations
    // Reads the catalogue again and sorts it into downloaded and available works.
    Q_INVOKABLE void loadTranslations();
    // Starts the download of a work; false (and a notice) when it cannot be asked for.
    Q_INVOKABLE bool downloadTranslation(const QString &fileName);
    // Takes the work out of the selection, lets its store go, then deletes its file; a
    // file already gone counts as deleted.
    Q_INVOKABLE void deleteTranslations(const QString &fileName);
    Q_INVOKABLE void check(const QString &fileName, bool selected);
    [[nodiscard]] QUrl translationUrl(const Translations &entry) const;

    // --- word-by-word glosses
    [[nodiscard]] const QList<WBWDB> &downloadedWBW() const { return m_downloadedWBW; }
    [[nodiscard]] const QList<WBWDB> &availableWBW() const { return m_availableWBW; }
    // Reads the list of gloss languages and sorts it by what is on this machine.
    Q_INVOKABLE void loadWBWList();
    // Starts the download of a language's glosses; false (and a notice) when it cannot.
    Q_INVOKABLE bool downloadAndListen(const QString &language);
    // Reads the glosses of this file from now on (stored as the choice); open views
    // change their glosses in place.
    Q_INVOKABLE void changeWBWDatabase(const QString &fileName);
    // Deletes a language's glosses (never English's); the current one gives way to
    // English first.
    Q_INVOKABLE void deleteWBW(const QString &language);
    [[nodiscard]] QUrl wbwUrl(const WBWDB &entry) const;

    // --- what the rows show of a download
    // The unfinished task of an address, or nullptr.
    [[nodiscard]] DownloadTask *taskFor(const QUrl &url) const;

Q_SIGNALS:
    void translationsChanged();
    // Only which works are ticked changed.
    void selectionChanged();
    void wordByWordChanged();
    // A download of one of these addresses started, moved on or ended.
    void downloadStateChanged(const QUrl &url);
    // A short message for the reader.
    void notice(const QString &text);

private:
    void track(DownloadTask *task);
    void translationArrived(const Translations &entry, int status);
    void removeFiles(const QStringList &paths, const std::function<void(bool)> &done);
    [[nodiscard]] QString databasePath(const QString &fileName) const;
    [[nodiscard]] bool isShipped(const QString &fileName) const;

    Services m_services;
    QList<WBWDB> m_wbwCatalogue;
    QList<WBWDB> m_downloadedWBW;
    QList<WBWDB> m_availableWBW;
    QHash<QUrl, QPointer<DownloadTask>> m_tasks;
};
