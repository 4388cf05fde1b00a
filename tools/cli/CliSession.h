#pragma once

#include "CliOutput.h"
#include "CliRequest.h"
#include "model/ReadingContent.h"
#include "model/Translations.h"
#include "platform/system/AppPaths.h"
#include "repository/db/StoreEnvironment.h"

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QTemporaryDir>

#include <memory>

class ArbTranslator;
class BookmarkRepository;
class DataProvider;
class DbWorker;
class Localization;
class PreferenceStore;
class QuranData;
class TranslationCatalogue;

// The reader's content for one run of the command line, made as the app makes it but
// read-only towards the profile: the preferences are read from a scratch copy of the
// profile's file, so a choice made here (--translation) or a default the core writes
// back never reaches the reader's settings. No single-instance claim is made either, so
// it runs beside the app on the same profile. Shipped databases may be copied into the
// profile's databases folder on first use, as the app itself does. The one file of the
// profile written on purpose is the reader's library, by the commands that import into it.
class CliSession
{
public:
    CliSession(const CliRequest &request, const CliOutput &output);
    ~CliSession();

    CliSession(const CliSession &) = delete;
    CliSession &operator=(const CliSession &) = delete;

    [[nodiscard]] const CliRequest &request() const { return m_request; }
    [[nodiscard]] const CliOutput &output() const { return m_output; }
    [[nodiscard]] const AppPaths &paths() const { return m_paths; }

    // Opens the content with the request's translations (else the profile's selection)
    // and waits until the Arabic text is readable. On failure the reason is on stderr
    // and the exit status is returned; kOk otherwise.
    [[nodiscard]] int openContent();
    // Valid after openContent() succeeded.
    [[nodiscard]] DataProvider &data() const { return *m_data; }
    // The catalogue entries of the translations in force, in the order they are shown.
    [[nodiscard]] QList<Translations> selectedEntries() const;

    // The reader's library (bookmarks.db in the profile), with the interface texts its
    // backup messages are put in. The file opens on first use, so a store that cannot
    // open throws there (DatabaseError); kFailed with the reason on stderr when the
    // preferences cannot be read, kOk otherwise.
    [[nodiscard]] int openLibrary();
    // Valid after openLibrary() succeeded.
    [[nodiscard]] BookmarkRepository &library() const { return *m_library; }

    // Waits for a job of the content without blocking its continuations; a failed job
    // throws its error here (DatabaseError).
    template<class T> T await(QFuture<T> future)
    {
        if (!future.isFinished()) {
            QEventLoop loop;
            QFutureWatcher<T> watcher;
            QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
            watcher.setFuture(future);
            if (!future.isFinished())
                loop.exec();
        }
        return future.result();
    }
    // Runs a full search and waits until its store part answered.
    void searchAndWait(const QString &query);
    // The verses with every translation in force. A store that cannot answer (the Arabic
    // text or any translation; the glosses are not shown) puts its reason on stderr and
    // returns kFailed, so a failure never reads as a shorter answer.
    [[nodiscard]] int readVerses(const QList<int> &verseIds, ReadingContent *content);

private:
    // The scratch copy of the preferences and the interface language they choose, with
    // its texts installed for the core's messages (InterfaceText); once per session.
    [[nodiscard]] int openInterface();
    // The profile's stores, made on first use and shared by the content and the library.
    [[nodiscard]] const StoreEnvironment &stores();
    // Fails (with the installed names in the hint) on a name that is not on this machine.
    [[nodiscard]] int chooseTranslations();

    CliRequest m_request;
    CliOutput m_output;
    AppPaths m_paths;
    StoreEnvironment m_stores;
    QTemporaryDir m_scratch;
    std::unique_ptr<PreferenceStore> m_prefs;
    std::unique_ptr<Localization> m_localization;
    std::unique_ptr<ArbTranslator> m_translator;
    std::unique_ptr<QuranData> m_quranData;
    std::unique_ptr<DbWorker> m_worker;
    std::unique_ptr<TranslationCatalogue> m_catalogue;
    std::unique_ptr<DataProvider> m_data;
    std::unique_ptr<BookmarkRepository> m_library;
};
