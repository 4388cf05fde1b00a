/*
 * Turns the server's or the stored JSON into the list of playable reciters and keeps the reader's
 * chosen ids beside it. getQariList picks the source, has it parsed off the calling thread, then
 * lets setData rebuild the list and reread the selection on this object's thread. addQari and
 * removeQari change only memory; saveCurrentQari must run before the next load, because each load
 * takes the selection from the preferences again.
 */
#include "audio/catalogue/ReciterCatalogue.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"
#include "repository/remote/ServerUtil.h"
#include "util/analytics/AnalyticsManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QtConcurrent>

#include <algorithm>
#include <stdexcept>

namespace {
// Why a catalogue could not be loaded; fails the future.
class CatalogueError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, text that is not JSON and JSON that is not an object all end as
// nullopt, so the caller has one failure to handle.
std::optional<QariData> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    return doc.isObject() ? QariData::fromJson(doc.object()) : std::nullopt;
}

bool writeFile(const QString &path, const QByteArray &text)
{
    // The result is not checked because a folder that could not be made shows up as a failed open
    // below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and swaps it in on commit(). A failed open or a short
    // write stops the chain before that, and the old file stays.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}
} // namespace

// prefs is used at once and must not be null; server and analytics may be, and are checked before
// use.
ReciterCatalogue::ReciterCatalogue(PreferenceStore *prefs, ServerUtil *server, const QString &appSupportDir,
                                   AnalyticsManager *analytics, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_server(server)
    , m_appSupportDir(appSupportDir)
    , m_analytics(analytics)
{
    loadCurrentQari();
}

QString ReciterCatalogue::filePath() const
{
    return QDir(m_appSupportDir).filePath(QStringLiteral("qari/qariv2_en.json"));
}

QList<QariItem> ReciterCatalogue::playable(const QariData &data)
{
    QList<QariItem> out;
    for (const QariItem &q : data.lists) {
        if (q.isVerseByVerse)
            continue;
        // One bad entry is logged and dropped, so it does not cost the reader the rest of the
        // catalogue.
        if (!q.hasSafePaths()) {
            qCWarning(lcAudio).noquote() << "Leaving out a reciter whose folder or database name is not a plain name:"
                                         << q.toString();
            continue;
        }
        out.append(q);
    }
    // Names that differ only in case or outer spaces compare equal, such as " Ali" and "ali"; the
    // stable sort then keeps them in catalogue order.
    std::stable_sort(out.begin(), out.end(), [](const QariItem &a, const QariItem &b) {
        return a.name.trimmed().toLower() < b.name.trimmed().toLower();
    });
    return out;
}

QFuture<QariData> ReciterCatalogue::downloadAndSaveQariJson()
{
    // A missing server is reported through the future, as the later failures are, so callers need
    // no separate try block.
    if (!m_server)
        return QtFuture::makeExceptionalFuture<QariData>(
            std::make_exception_ptr(CatalogueError("No data server is configured")));
    // Copied because the continuation runs on a pool thread and must not reach into this object,
    // which may be gone by then.
    const QString path = filePath();
    return m_server->get({{QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("en")}})
        .then(QtFuture::Launch::Async, [path](const std::optional<QJsonObject> &object) {
            const std::optional<QariData> data = object ? QariData::fromJson(*object) : std::nullopt;
            if (!data)
                throw CatalogueError("The reciter catalogue could not be loaded");
            qCInfo(lcAudio) << "Reciters in the catalogue:" << data->lists.size();
            // Written only now that it validated: a failed fetch leaves the stored one.
            if (!writeFile(path, data->toJsonText()))
                qCWarning(lcAudio).noquote() << "Cannot write the reciter catalogue to" << path;
            // Reached even when the write failed: the reader gets the list now, and only the
            // stored copy is missing or old.
            return *data;
        });
}

QFuture<QList<QariItem>> ReciterCatalogue::getQariList(bool forceRefresh)
{
    const QString path = filePath();
    QFuture<QariData> data;
    // Existence alone decides. A stored file that does not parse fails the future and does not
    // fall back to the server; forceRefresh goes past it.
    if (!forceRefresh && QFile::exists(path)) {
        qCDebug(lcAudio).noquote() << "Exist" << path;
        data = QtConcurrent::run([path] {
            std::optional<QariData> stored = readFile(path);
            if (!stored)
                throw CatalogueError("The stored reciter catalogue does not parse");
            return *stored;
        });
    } else {
        data = downloadAndSaveQariJson();
    }
    // Passing this as context runs the step on this object's thread and drops it if the object is
    // destroyed. After a failure the step is skipped, so the loaded data stays untouched.
    return data.then(this, [this](const QariData &loaded) {
        setData(loaded);
        return m_list;
    });
}

void ReciterCatalogue::setData(const QariData &data)
{
    m_data = data;
    // The list is replaced before loadCurrentQari, which emits changed() itself; listeners must
    // already find the new list then.
    m_list = playable(data);
    loadCurrentQari();
    Q_EMIT changed();
}

void ReciterCatalogue::loadCurrentQari()
{
    const QStringList stored
        = m_prefs->getStringList(QLatin1String(kSelectionKey)).value_or(QStringList {QStringLiteral("1")});
    m_selected.clear();
    // Text that is not a number and repeated ids are dropped, order kept: "3", "x", "3", "7" gives
    // 3, 7. The other methods rely on ids being unique.
    for (const QString &text : stored) {
        bool ok = false;
        const int id = text.toInt(&ok);
        if (ok && !m_selected.contains(id))
            m_selected.append(id);
    }
    Q_EMIT changed();
}

// Walks the list, not the selection: with 7 and 3 chosen and 3 listed first, this gives 3, 7 while
// getSelectedQari gives 7, 3. Both are empty until a catalogue is loaded.
QList<QariItem> ReciterCatalogue::currentQaris() const
{
    QList<QariItem> out;
    for (const QariItem &q : m_list) {
        if (m_selected.contains(q.id))
            out.append(q);
    }
    return out;
}

QList<QariItem> ReciterCatalogue::getSelectedQari() const
{
    QList<QariItem> out;
    for (int id : m_selected) {
        const auto found = std::find_if(m_list.cbegin(), m_list.cend(), [id](const QariItem &q) { return q.id == id; });
        if (found != m_list.cend())
            out.append(*found);
        else
            qCInfo(lcAudio) << "The chosen reciter" << id << "is not in the catalogue; skipped";
    }
    return out;
}

void ReciterCatalogue::addQari(int id)
{
    if (m_selected.contains(id))
        return;
    m_selected.append(id);
    Q_EMIT changed();
}

void ReciterCatalogue::removeQari(int id)
{
    if (m_selected.removeAll(id) > 0)
        Q_EMIT changed();
}

void ReciterCatalogue::saveCurrentQari()
{
    QStringList names;
    for (const QariItem &q : currentQaris())
        names.append(q.name);
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Qari Changed"), QString(),
                              {{QStringLiteral("item_name"), names.join(QStringLiteral(", "))}});
    // Taken from m_selected and not from the names above, so a chosen reciter absent from the
    // present catalogue stays stored.
    QStringList ids;
    for (int id : m_selected)
        ids.append(QString::number(id));
    m_prefs->setStringList(QLatin1String(kSelectionKey), ids);
}
