#pragma once

#include "audio/AudioProvider.h"
#include "platform/l10n/Localization.h"
#include "provider/audio/ReciterListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ReciterCatalogue;

// The reciter chooser: the chosen reciters and every reciter on offer, the rule that at
// most one is chosen at a time, the pull-to-refresh and the save. The choice lives in the
// engine's catalogue and changes there at once (the playback dialog reads it); only save()
// makes it durable. Give it the engine (`audioProvider: AudioProvider`) and the
// localisation (`localization: L10n`), and call load() each time the chooser opens.
class ReciterChooserState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioProvider *audioProvider READ audioProvider WRITE setAudioProvider NOTIFY inputsChanged)
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY inputsChanged)
    // True until the first load has ended, whether it brought a list or not.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // A forced reload from the server is under way.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(ReciterListModel *current READ current CONSTANT)
    Q_PROPERTY(ReciterListModel *available READ available CONSTANT)
    // Some reciter of the list is chosen: the save button is on and no warning shows.
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    // Why there is no list to show (the first load failed); empty otherwise.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // " (max 1)" after the heading of the list on offer.
    Q_PROPERTY(QString maxHint READ maxHint NOTIFY inputsChanged)

public:
    static constexpr int kMaxChosen = 1;

    explicit ReciterChooserState(QObject *parent = nullptr);

    [[nodiscard]] AudioProvider *audioProvider() const { return m_audio; }
    void setAudioProvider(AudioProvider *audio);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] ReciterListModel *current() { return &m_current; }
    [[nodiscard]] ReciterListModel *available() { return &m_available; }
    [[nodiscard]] bool canSave() const { return m_current.count() > 0; }
    [[nodiscard]] QString errorText() const { return m_errorText; }
    [[nodiscard]] QString maxHint() const;

    // Loads the catalogue (the stored one when there is one) and shows it.
    Q_INVOKABLE void load();
    // Checks or unchecks a reciter of the list on offer. Checking while another is chosen
    // only says that one is the most (notice) and changes nothing.
    Q_INVOKABLE void toggle(int id);
    Q_INVOKABLE void remove(int id);
    // Reloads the catalogue from the server without waiting for it; when that fails
    // (offline) the list stays as it was.
    Q_INVOKABLE void refresh();
    // Stores the choice; false (and nothing stored) while no reciter is chosen.
    Q_INVOKABLE bool save();

Q_SIGNALS:
    void inputsChanged();
    void loadingChanged();
    void refreshingChanged();
    void changed();
    // A short message for the reader.
    void notice(const QString &text);

private:
    [[nodiscard]] ReciterCatalogue *catalogue() const;
    [[nodiscard]] QString text(const char *key, const char *fallback) const;
    void rebuild();
    void setLoading(bool loading);
    void setRefreshing(bool refreshing);

    QPointer<AudioProvider> m_audio;
    QPointer<Localization> m_localization;
    QPointer<ReciterCatalogue> m_catalogue;
    ReciterListModel m_current;
    ReciterListModel m_available;
    bool m_loading = true;
    bool m_refreshing = false;
    QString m_errorText;
};
