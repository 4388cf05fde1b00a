/*
 * Presents a catalogue's reciters as two row lists, all of them and the chosen ones, and lets the
 * reader change the choice. The catalogue owns the selection: toggle and remove alter it there,
 * and its changed signal leads back to rebuild, which makes both lists anew. load and refresh
 * fetch the list asynchronously and differ in how they report failure. The loading and refreshing
 * flags are separate, so a refresh can run while the present list stays visible.
 */
#include "provider/audio/ReciterChooserState.h"

#include "audio/catalogue/ReciterCatalogue.h"
#include "platform/system/LogCategories.h"
#include "util/text/Util.h"

ReciterChooserState::ReciterChooserState(QObject *parent)
    : QObject(parent)
{ }

void ReciterChooserState::setAudioProvider(AudioProvider *audio)
{
    if (m_audio == audio)
        return;
    // The old catalogue must be let go before m_catalogue is overwritten, or its changes would
    // still trigger rebuilds.
    if (m_catalogue)
        disconnect(m_catalogue, nullptr, this, nullptr);
    m_audio = audio;
    m_catalogue = audio ? audio->catalogue() : nullptr;
    // The choice also changes elsewhere (the playback dialog, a reload): follow it.
    if (m_catalogue)
        connect(m_catalogue, &ReciterCatalogue::changed, this, &ReciterChooserState::rebuild);
    Q_EMIT inputsChanged();
    rebuild();
}

void ReciterChooserState::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    if (m_localization)
        disconnect(m_localization, nullptr, this, nullptr);
    m_localization = localization;
    // The rows hold names already translated, so a language change needs a rebuild as well as new
    // values for the bound texts.
    if (m_localization)
        connect(m_localization, &Localization::languageChanged, this, [this] {
            Q_EMIT inputsChanged();
            rebuild();
        });
    Q_EMIT inputsChanged();
    rebuild();
}

ReciterCatalogue *ReciterChooserState::catalogue() const
{
    return m_catalogue;
}

QString ReciterChooserState::text(const char *key, const char *fallback) const
{
    return Util::trWithDefault(m_localization, QLatin1String(key), QString::fromUtf8(fallback));
}

QString ReciterChooserState::maxHint() const
{
    return text("qari_max_hint", "(max 1)");
}

void ReciterChooserState::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void ReciterChooserState::setRefreshing(bool refreshing)
{
    if (m_refreshing == refreshing)
        return;
    m_refreshing = refreshing;
    Q_EMIT refreshingChanged();
}

void ReciterChooserState::rebuild()
{
    QList<ReciterListModel::Row> available;
    QList<ReciterListModel::Row> current;
    if (ReciterCatalogue *c = catalogue()) {
        const QList<int> &selected = c->selectedQariIds();
        // Both lists follow the catalogue's order, not the order of choosing. A selected id that
        // the catalogue does not list gets no row in either.
        for (const QariItem &q : c->qariList()) {
            const ReciterListModel::Row row {q.id, Util::trWithDefaultQariName(m_localization, q.gaplessDB, q.name),
                                             q.tags(), selected.contains(q.id)};
            available.append(row);
            if (row.chosen)
                current.append(row);
        }
    }
    m_current.setRows(current);
    m_available.setRows(available);
    // Any reciter to show makes an earlier error obsolete. With an empty list the text stays,
    // which the failure path of load relies on.
    if (!available.isEmpty())
        m_errorText.clear();
    Q_EMIT changed();
}

void ReciterChooserState::load()
{
    ReciterCatalogue *c = catalogue();
    if (!c) {
        // With no catalogue there is nothing to wait for, so loading ends at once with the error
        // in place of a list.
        m_errorText = text("qari_list_failed", "The reciters could not be loaded.");
        setLoading(false);
        Q_EMIT changed();
        return;
    }
    c->getQariList()
        .then(this,
              [this](const QList<QariItem> &) {
                  // The rows are filled before loading ends, so no moment passes in which the
                  // sheet looks finished but empty.
                  rebuild();
                  setLoading(false);
              })
        .onFailed(this, [this] {
            qCWarning(lcAudio) << "The reciter list could not be loaded";
            // A list loaded before (at start-up) is still worth showing; without one the
            // sheet says why it is empty instead of loading for ever.
            if (m_available.count() == 0) {
                m_errorText = text("qari_list_failed", "The reciters could not be loaded.");
                Q_EMIT notice(m_errorText);
            }
            // Comes after the error text is set: rebuild emits changed, which publishes it, and
            // clears it again if the catalogue does have reciters.
            rebuild();
            setLoading(false);
        });
}

void ReciterChooserState::refresh()
{
    ReciterCatalogue *c = catalogue();
    // A second request during a running refresh is dropped; both outcomes below reset the flag, so
    // the next one gets through.
    if (!c || m_refreshing)
        return;
    setRefreshing(true);
    c->getQariList(true)
        .then(this,
              [this](const QList<QariItem> &list) {
                  qCInfo(lcAudio) << "Reciter list refreshed:" << list.size();
                  setRefreshing(false);
                  rebuild();
                  // A successful refresh also supplies the list a pending load was waiting for, so
                  // it ends that state too.
                  setLoading(false);
              })
        .onFailed(this, [this] {
            // The catalogue keeps what it had, so the list stays as it was.
            qCWarning(lcAudio) << "The reciter list could not be refreshed";
            setRefreshing(false);
            Q_EMIT notice(text("qari_refresh_failed", "The reciter list could not be refreshed."));
        });
}

void ReciterChooserState::toggle(int id)
{
    ReciterCatalogue *c = catalogue();
    if (!c)
        return;
    // Collected from the rows on show, not from the catalogue's selection, so an id without a row
    // does not use up the limit.
    QList<int> chosen;
    bool offered = false;
    for (const ReciterListModel::Row &row : m_available.rows()) {
        offered = offered || row.id == id;
        if (row.chosen)
            chosen.append(row.id);
    }
    // An id without a row cannot be added, for instance one tapped just before a reload removed
    // it.
    if (!offered)
        return;
    // Unchecking has to come before the limit test, or a reader at the limit could not free a
    // place.
    if (chosen.contains(id)) {
        c->removeQari(id);
        return;
    }
    // With a limit of 1, choosing a second reciter does not replace the first; the reader gets a
    // notice and the selection stays.
    if (chosen.size() >= kMaxChosen) {
        Q_EMIT notice(text("qari_max_selected", "Maximum 1 reciters can be selected simultaneously"));
        return;
    }
    // A chosen id the catalogue no longer offers could be neither shown nor unchecked;
    // it goes, so what is saved is what the reader sees.
    for (int stale : QList<int>(c->selectedQariIds()))
        c->removeQari(stale);
    // With a limit of 1, no row is chosen at this point, so the ids just removed were all ones
    // without a row. The loop walks a copy of the selection because removeQari changes the list it
    // came from.
    c->addQari(id);
}

void ReciterChooserState::remove(int id)
{
    if (ReciterCatalogue *c = catalogue())
        c->removeQari(id);
}

bool ReciterChooserState::save()
{
    ReciterCatalogue *c = catalogue();
    // False tells the caller that nothing was stored, so it can keep the chooser open.
    if (!c || !canSave())
        return false;
    c->saveCurrentQari();
    return true;
}
