#pragma once

#include "model/CorpusContentType.h"
#include "util/search/LatestRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DataProvider;
class Localization;

// The result page of a corpus word, lemma or root: which verses hold it (or the verses
// handed in, for a topic), and the words in each to mark. The verses themselves are read
// by the result list from verseIds. A failed lookup says why instead of loading forever.
class TokenResultState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("provider/content/DataProvider.h")
    Q_MOC_INCLUDE("platform/l10n/Localization.h")
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY inputChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY inputChanged)
    // "Word", "Lemma" or "Root".
    Q_PROPERTY(QString kind READ kindName WRITE setKindName NOTIFY inputChanged)
    // Verses to show instead of asking the corpus: {sura, ayah} maps.
    Q_PROPERTY(QVariantList verses READ verses WRITE setVerses NOTIFY inputChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY resultChanged)
    Q_PROPERTY(QString error READ error NOTIFY resultChanged)
    Q_PROPERTY(QList<int> verseIds READ verseIds NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap markedWords READ markedWords NOTIFY resultChanged)
    Q_PROPERTY(int count READ count NOTIFY resultChanged)
    // "<text> was found <n> time(s)".
    Q_PROPERTY(QString title READ title NOTIFY resultChanged)

public:
    explicit TokenResultState(QObject *parent = nullptr);

    [[nodiscard]] DataProvider *dataProvider() const;
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] Localization *localization() const;
    void setLocalization(Localization *localization);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QString kindName() const { return corpusContentTypeName(m_kind); }
    void setKindName(const QString &name);
    [[nodiscard]] CorpusContentType kind() const { return m_kind; }
    [[nodiscard]] QVariantList verses() const { return m_verses; }
    void setVerses(const QVariantList &verses);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QList<int> verseIds() const { return m_verseIds; }
    [[nodiscard]] QVariantMap markedWords() const { return m_markedWords; }
    [[nodiscard]] int count() const { return int(m_verseIds.size()); }
    [[nodiscard]] QString title() const;

    // Looks the text up again.
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void inputChanged();
    void resultChanged();

private:
    void scheduleReload();

    QPointer<DataProvider> m_data;
    QPointer<QObject> m_localization;
    QString m_text;
    CorpusContentType m_kind = CorpusContentType::Word;
    QVariantList m_verses;
    bool m_loading = true;
    bool m_reloadPending = false;
    QString m_error;
    QList<int> m_verseIds;
    QVariantMap m_markedWords;
    LatestRequest m_request;
};
