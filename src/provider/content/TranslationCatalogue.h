#pragma once

#include "model/Translations.h"
#include "platform/system/BackgroundFileWriter.h"
#include "platform/system/QmlSingleton.h"
#include "repository/db/StoreEnvironment.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class PreferenceStore;

// The catalogue of translations and tafsirs and the reader's selection of them: the
// kept copy of the catalogue (made from the shipped one on first use), which works are
// on this machine and which can be downloaded, and the selected works in the order they
// are shown. The content state follows the selection through selectionChanged.
class TranslationCatalogue : public QObject, public QmlSingleton<TranslationCatalogue>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList selectedTranslations READ selectedTranslations NOTIFY selectionChanged)

public:
    static constexpr const char *kDefaultTranslation = "en_sahih";
    static constexpr const char *kSelectionKey = "translations";
    static constexpr const char *kCatalogueName = "translation_listv2.json";

    // Downloaded works are kept in the stores' databases directory, the catalogue copy in
    // their files directory; the shipped ones come from their assets folder.
    TranslationCatalogue(PreferenceStore *prefs, const StoreEnvironment &stores, QObject *parent = nullptr);
    ~TranslationCatalogue() override;

    // Reads the catalogue and the stored selection, keeping only works whose file is
    // there (the shipped default counts as there: its store copies it on first use).
    void load();

    [[nodiscard]] QStringList selectedTranslations() const { return m_selected; }
    // The catalogue entries of the selection, in selection order; a selected work the
    // catalogue does not know has no title to show and is left out.
    [[nodiscard]] QList<Translations> selectedEntries() const;
    [[nodiscard]] const QList<Translations> &translationList() const { return m_list; }
    [[nodiscard]] const QList<Translations> &downloadedTranslations() const { return m_downloaded; }
    [[nodiscard]] const QList<Translations> &availableTranslations() const { return m_available; }
    [[nodiscard]] QString databasesDir() const { return m_stores.databasesDir; }
    // The environment the stores of the selected works are made with.
    [[nodiscard]] const StoreEnvironment &stores() const { return m_stores; }

    // Adds (true) or removes (false) the entry's file name in the selection and saves it.
    void check(const Translations &entry, bool selected);
    Q_INVOKABLE void checkTranslation(const QString &fileName, bool selected);
    // Sorts the catalogue into works on this machine (with their size) and the others.
    // A work that ships with the app is on this machine before its store first copies it.
    void filterData();
    // Ships with the app: always there, never deleted (as of the last filterData()).
    [[nodiscard]] bool isShipped(const QString &fileName) const;
    // Reads the catalogue again and sorts it.
    void loadTranslations();
    // Waits for the catalogue copy to reach the disk (tests).
    void waitForWrites() { m_writer.waitForWrites(); }

Q_SIGNALS:
    void selectionChanged(const QStringList &selected);
    void catalogueChanged();

private:
    void loadTranslationJson();
    void saveSelection();

    PreferenceStore *m_prefs;
    StoreEnvironment m_stores;
    QStringList m_selected {QString::fromLatin1(kDefaultTranslation)};
    QList<Translations> m_list;
    QList<Translations> m_downloaded;
    QList<Translations> m_available;
    // Found once per sort, not for every row a list draws.
    QSet<QString> m_shipped;
    BackgroundFileWriter m_writer;
};
