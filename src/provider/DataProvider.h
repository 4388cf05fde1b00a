#pragma once

#include "QmlSingleton.h"
#include "QuranScript.h"
#include "SuraAyah.h"
#include "SuraAyahPageInfo.h"
#include "Translation.h"
#include "Translations.h"
#include "Verse.h"
#include "Word.h"

#include <QFuture>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class DbWorker;
class PreferenceStore;
class QuranInfoRepository;
class QuranRepository;
class TranslationRepository;
class WordRepository;
class QQmlEngine;
class QJSEngine;

// The content of the reader: the script with its Arabic store and page facts, the
// selected translations with one store each, and the word-by-word store. Reads go
// through the database worker and their results arrive on the UI thread as futures.
// Stores are held by shared pointers, so a read that started before a store was
// replaced finishes on the store it started with.
class DataProvider : public QObject, public QmlSingleton<DataProvider>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int currentTab READ currentTab WRITE changeTab NOTIFY currentTabChanged)
    Q_PROPERTY(int quranScript READ quranScriptValue NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool indoPakAvailable READ indoPakAvailable CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(QStringList selectedTranslations READ selectedTranslations NOTIFY changed)
    Q_PROPERTY(QVariant dataChangeValue READ dataChangeValue NOTIFY dataChanged)
    Q_PROPERTY(QStringList missingContent READ missingContent CONSTANT)
    // The bismillah as the current script writes it, for the sura headers.
    Q_PROPERTY(QString bismillah READ bismillah NOTIFY changed)

public:
    static constexpr const char *kDefaultTranslation = "en_sahih";

    DataProvider(PreferenceStore *prefs, DbWorker *worker, QObject *parent = nullptr);
    ~DataProvider() override;

    // --- state
    [[nodiscard]] int currentTab() const { return m_currentTab; }
    [[nodiscard]] QuranScript quranScript() const { return m_quranScript; }
    [[nodiscard]] int quranScriptValue() const { return static_cast<int>(m_quranScript); }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] bool indoPakAvailable() const;
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] QString bismillah() const;
    [[nodiscard]] QStringList selectedTranslations() const { return m_selectedTranslations; }
    [[nodiscard]] QVariant dataChangeValue() const { return m_dataChangeValue; }
    [[nodiscard]] const QList<Translations> &translationList() const { return m_translationList; }
    [[nodiscard]] const QList<Translations> &downloadedTranslations() const { return m_downloadedTranslations; }
    [[nodiscard]] const QList<Translations> &availableTranslations() const { return m_availableTranslations; }
    [[nodiscard]] QString dbPath() const { return m_dbPath; }
    // Shipped content the build could not include (for example without the content pack).
    [[nodiscard]] QStringList missingContent() const;
    [[nodiscard]] std::shared_ptr<QuranRepository> quranRepository() const { return m_quranRepository; }
    [[nodiscard]] std::shared_ptr<WordRepository> wbwRepository() const { return m_wbwRepository; }
    [[nodiscard]] std::shared_ptr<QuranInfoRepository> quranInfoRepository() const { return m_quranInfoRepository; }
    [[nodiscard]] QList<std::shared_ptr<TranslationRepository>> translationRepositories() const
    {
        return m_translationRepositories;
    }
    [[nodiscard]] DbWorker *worker() const { return m_worker; }

    // --- content reads (results on the UI thread; a failed store fails the future)
    [[nodiscard]] QFuture<QList<Verse>> getArabicVerses(int sura);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getTransVerses(int sura);
    [[nodiscard]] QFuture<QList<Word>> getWordsBySura(int sura);
    [[nodiscard]] QFuture<QList<Word>> getWordTranslationData(const QList<int> &verseIds);
    [[nodiscard]] QFuture<QString> getSingleArabicWord(int sura, int ayah, int index);
    [[nodiscard]] QFuture<QList<Verse>> getArabicVersesByIdRange(int startId, int endId);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getAllTranslationsBySuraAyahId(const QList<int> &verseIds);
    [[nodiscard]] QFuture<QList<QList<Translation>>> getAllTranslationsBySuraAyahIdStartEnd(int startId, int endId);
    [[nodiscard]] QFuture<QList<SuraAyahPageInfo>> getAllSuraAyahPageInfo();

    // --- selection and state changes
    Q_INVOKABLE void changeTab(int index);
    // Adds (true) or removes (false) the entry's file name in the selection and saves it.
    void check(const Translations &entry, bool selected);
    Q_INVOKABLE void checkTranslation(const QString &fileName, bool selected);
    void saveTranslations();
    void updateSelectedTranslation();
    void loadTranslations();
    void filterData();
    std::shared_ptr<QuranRepository> changeQuranScriptDatabase(QuranScript script);
    Q_INVOKABLE void changeQuranScript(int script) { changeQuranScriptDatabase(quranScriptFromStored(script)); }
    std::shared_ptr<WordRepository> changeWBWDatabase(const QString &fileName);
    [[nodiscard]] QString getDBName(const QString &language) const;
    [[nodiscard]] QString getDBPath(const QString &language) const;
    // The English interface texts as key → text (the search uses them whatever the language).
    bool loadLocalisationSuraNames();
    [[nodiscard]] const QHash<QString, QString> &localizedStrings() const { return m_localizedStrings; }

    // The translation catalogue: the kept copy, made from the shipped one on first use.
    void loadTranslationJson();

Q_SIGNALS:
    void changed();
    void currentTabChanged();
    // The script or the word-by-word database changed; reading views reload.
    void dataChanged();
    // loadData reached its end (also emitted as changed()).
    void loadFinished();

private:
    void loadData();
    void setDataChangeValue(const QVariant &value);
    [[nodiscard]] std::shared_ptr<TranslationRepository> makeTranslationRepository(const QString &fileName) const;
    [[nodiscard]] QFuture<QList<QList<Translation>>>
    readTranslations(std::function<QList<Verse>(TranslationRepository &)> read);

    PreferenceStore *m_prefs;
    DbWorker *m_worker;
    QuranScript m_quranScript = QuranScript::uthmani;
    std::shared_ptr<QuranRepository> m_quranRepository;
    std::shared_ptr<QuranInfoRepository> m_quranInfoRepository;
    std::shared_ptr<WordRepository> m_wbwRepository;
    QStringList m_selectedTranslations {QString::fromLatin1(kDefaultTranslation)};
    QList<std::shared_ptr<TranslationRepository>> m_translationRepositories;
    QList<Translations> m_translationList;
    QList<Translations> m_downloadedTranslations;
    QList<Translations> m_availableTranslations;
    QString m_dbPath;
    int m_currentTab = 0;
    bool m_loaded = false;
    QVariant m_dataChangeValue {static_cast<int>(QuranScript::uthmani)};
    QHash<QString, QString> m_localizedStrings;
};
