#pragma once

#include "model/QariData.h"
#include "model/QariItem.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class AnalyticsManager;
class PreferenceStore;
class ServerUtil;

// The reciters the app can play: the data server's catalogue, kept as
// <app support>/qari/qariv2_en.json and read from there on later starts, filtered to the
// reciters published sura by sura whose folder and database names are safe, sorted by
// name; and the reader's choice, kept under "defaultQaris" once saved.
class ReciterCatalogue : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kSelectionKey = "defaultQaris";

    ReciterCatalogue(PreferenceStore *prefs, ServerUtil *server, const QString &appSupportDir,
                     AnalyticsManager *analytics = nullptr, QObject *parent = nullptr);

    [[nodiscard]] QString filePath() const;
    [[nodiscard]] const std::optional<QariData> &qariData() const { return m_data; }
    [[nodiscard]] const QList<QariItem> &qariList() const { return m_list; }
    [[nodiscard]] const QList<int> &selectedQariIds() const { return m_selected; }

    // Loads the catalogue (the stored file unless forceRefresh or there is none, else the
    // server's), fills the list and reloads the selection. A failure (no answer, a body
    // that does not validate, a file that does not parse) fails the future and keeps what
    // was loaded and what was stored.
    QFuture<QList<QariItem>> getQariList(bool forceRefresh = false);
    // Fetches the catalogue and replaces the stored file with it (atomically), only when it
    // validates.
    QFuture<QariData> downloadAndSaveQariJson();

    // The chosen reciters in list order / in selection order; chosen ids that are no
    // longer in the list are left out.
    [[nodiscard]] QList<QariItem> currentQaris() const;
    [[nodiscard]] QList<QariItem> getSelectedQari() const;
    void addQari(int id);
    void removeQari(int id);
    // Makes the selection durable.
    void saveCurrentQari();

    // The playable reciters of a catalogue: not verse by verse, with safe names, sorted
    // by their names lower-cased and trimmed.
    [[nodiscard]] static QList<QariItem> playable(const QariData &data);

Q_SIGNALS:
    void changed();

private:
    void loadCurrentQari();
    void setData(const QariData &data);

    PreferenceStore *m_prefs;
    QPointer<ServerUtil> m_server;
    QString m_appSupportDir;
    QPointer<AnalyticsManager> m_analytics;
    std::optional<QariData> m_data;
    QList<QariItem> m_list;
    QList<int> m_selected {1};
};
