/*
 * Lists the occurrences of a root or lemma as group rows that open into occurrence rows. load()
 * reads the groups asynchronously and setGroups() installs them, dropping what was derived from
 * the previous ones; m_rows is the flattened view of m_groups and m_expanded, remade by
 * rebuildRows() whenever either changes. Arabic words come later: data() finds one missing,
 * requestWords() queues its chunk, and fetchWords() stores the answer and announces the rows.
 * Tickets from m_request keep late answers from touching newer groups.
 */
#include "provider/wordstudy/CorpusAnalysisModel.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/l10n/Localization.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/shell/Routes.h"
#include "repository/db/DatabaseError.h"
#include "util/analytics/AnalyticsManager.h"
#include "util/quran/QuranInfo.h"
#include "util/wordstudy/PossibleMeanings.h"

#include <QTimer>

namespace {

// Packs both numbers into one set key: group 2, chunk 3 gives 2 × 1048576 + 3 = 2097155. Keys stay
// distinct as long as the chunk number is below 2^20.
qint64 chunkKey(int group, int chunk)
{
    return (qint64(group) << 20) | chunk;
}

} // namespace

CorpusAnalysisModel::CorpusAnalysisModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

CorpusAnalysisModel::~CorpusAnalysisModel() = default;

DataProvider *CorpusAnalysisModel::dataProvider() const
{
    return m_data;
}

void CorpusAnalysisModel::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    Q_EMIT inputChanged();
}

Localization *CorpusAnalysisModel::localization() const
{
    return qobject_cast<Localization *>(m_localization.data());
}

void CorpusAnalysisModel::setLocalization(Localization *localization)
{
    if (m_localization == localization)
        return;
    m_localization = localization;
    // The summary is put together in the interface language when it is read, so its binding has to
    // be told to read it again.
    Q_EMIT inputChanged();
    Q_EMIT resultChanged();
}

Routes *CorpusAnalysisModel::routes() const
{
    return m_routes;
}

void CorpusAnalysisModel::setRoutes(Routes *routes)
{
    if (m_routes == routes)
        return;
    m_routes = routes;
    Q_EMIT inputChanged();
}

AnalyticsManager *CorpusAnalysisModel::analytics() const
{
    return m_analytics;
}

void CorpusAnalysisModel::setAnalytics(AnalyticsManager *analytics)
{
    if (m_analytics == analytics)
        return;
    m_analytics = analytics;
    Q_EMIT inputChanged();
}

// Builds the sentence from translated parts: the two counted phrases are made first, then placed
// into the summary text. Counts below 2, zero included, take the singular wording.
QString CorpusAnalysisModel::summaryOf(const Localization *l10n, const QString &label, const QString &text, int total,
                                       int forms)
{
    const QString occurrences
        = InterfaceText::get(total < 2 ? "corpus_times_one" : "corpus_times_other",
                             {{QLatin1String("count"), QuranInfo::getLocalisedString(l10n, total)}});
    const QString derived = InterfaceText::get(forms < 2 ? "corpus_forms_one" : "corpus_forms_other",
                                               {{QLatin1String("count"), QuranInfo::getLocalisedString(l10n, forms)}});
    // The Arabic key is isolated so that it does not turn the sentence around.
    const QString sentence = InterfaceText::get("corpus_summary",
                                                {{QLatin1String("label"), label},
                                                 {QLatin1String("text"), QChar(0x2068) + text + QChar(0x2069)},
                                                 {QLatin1String("occurrences"), occurrences},
                                                 {QLatin1String("forms"), derived}});
    // U+200E, the left-to-right mark, fixes the direction of the line even when the sentence
    // begins with Arabic text. A null l10n is treated as left-to-right.
    return l10n && l10n->rightToLeft() ? sentence : QChar(0x200E) + sentence;
}

QString CorpusAnalysisModel::summary() const
{
    // Before the first answer, and after clear(), there is nothing to count and the sentence is
    // left empty.
    if (m_total < 1)
        return {};
    const QString label = InterfaceText::get(m_isRoot ? "root" : "Lemma/Derivative");
    return summaryOf(localization(), label, m_keyText, m_total, int(m_groups.size()));
}

// Starts a read and returns at once. The groups shown so far stay in place until the answer
// arrives, and also when the read fails, in which case the error text is set beside them.
void CorpusAnalysisModel::load(const QString &keyText, bool isRoot)
{
    if (!m_data)
        return;
    const quint64 ticket = m_request.next();
    m_loading = true;
    m_error.clear();
    Q_EMIT resultChanged();
    // Passing this as context runs the handlers in this object's thread and drops them if the
    // object is destroyed first.
    m_data->getUniqueLemmas(keyText, isRoot)
        .then(this,
              [this, ticket, keyText, isRoot](const QList<UniqueLemma> &groups) {
                  // A later load(), setGroups() or clear() has taken a new ticket; this answer
                  // must then leave the loading flag alone as well, since it may belong to the
                  // newer read.
                  if (!m_request.isCurrent(ticket))
                      return;
                  m_loading = false;
                  // Emits resultChanged(), which also announces the loading flag reset just above.
                  setGroups(keyText, isRoot, groups);
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            qCWarning(lcContent).noquote() << "The places of a root or lemma could not be read:" << e.what();
            if (!m_request.isCurrent(ticket))
                return;
            m_loading = false;
            m_error = InterfaceText::get("corpus_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}});
            Q_EMIT resultChanged();
        });
}

// Replaces the whole content inside one model reset. Totals and meanings are worked out here once,
// so that their getters just return stored values.
void CorpusAnalysisModel::setGroups(const QString &keyText, bool isRoot, const QList<UniqueLemma> &groups)
{
    beginResetModel();
    m_keyText = keyText;
    m_isRoot = isRoot;
    m_groups = groups;
    m_total = 0;
    QStringList glosses;
    for (const UniqueLemma &group : groups) {
        m_total += group.total();
        for (const Corpus &row : group.rows)
            glosses.append(row.translation);
    }
    // The meanings come from English glosses only; the first gloss tells the language.
    const bool english = !groups.isEmpty() && !groups.front().rows.isEmpty()
        && PossibleMeanings::isEnglish(groups.front().rows.front().translation);
    m_meanings = english ? PossibleMeanings::of(glosses) : QStringList();
    // These three are keyed by group number, and the same number means another group from now on.
    m_expanded.clear();
    m_words.clear();
    m_requested.clear();
    // Answers for the groups shown before are not these groups'.
    m_request.next();
    // Has to run before endResetModel(), because the view asks for rowCount() as soon as the reset
    // ends.
    rebuildRows();
    endResetModel();
    Q_EMIT resultChanged();
}

// setGroups() takes a new ticket, so the answer of a load still under way is ignored and would not
// reset the loading flag; it is reset here instead.
void CorpusAnalysisModel::clear()
{
    m_loading = false;
    m_error.clear();
    setGroups(QString(), true, {});
}

// Flattens the groups in order, each header followed by its occurrences if open. With totals 3 and
// 2 and group 0 open, the rows are {0,-1}, {0,0}, {0,1}, {0,2}, {1,-1}.
void CorpusAnalysisModel::rebuildRows()
{
    m_rows.clear();
    for (int g = 0; g < int(m_groups.size()); ++g) {
        m_rows.append({g, -1});
        if (m_expanded.contains(g)) {
            for (int o = 0; o < m_groups.at(g).total(); ++o)
                m_rows.append({g, o});
        }
    }
}

void CorpusAnalysisModel::toggle(int row)
{
    // Occurrence rows cannot be opened or closed, so a call on one does nothing.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).occurrence >= 0)
        return;
    const int group = m_rows.at(row).group;
    const int count = m_groups.at(group).total();
    if (m_expanded.contains(group)) {
        // A group without occurrences changes its flag alone: the range row + 1 to row + 0 would
        // be an invalid one to announce.
        if (count > 0) {
            beginRemoveRows({}, row + 1, row + count);
            m_expanded.remove(group);
            rebuildRows();
            endRemoveRows();
        } else {
            m_expanded.remove(group);
        }
    } else {
        if (count > 0) {
            // The range is announced before m_rows changes, as the model contract demands. Opening
            // a group of 3 at row 4 inserts rows 5 to 7.
            beginInsertRows({}, row + 1, row + count);
            m_expanded.insert(group);
            rebuildRows();
            endInsertRows();
        } else {
            m_expanded.insert(group);
        }
    }
    // The header keeps its row number, since rows come and go just below it.
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {ExpandedRole});
}

void CorpusAnalysisModel::open(int row)
{
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).occurrence < 0)
        return;
    const Corpus &occurrence = m_groups.at(m_rows.at(row).group).rows.at(m_rows.at(row).occurrence);
    if (m_analytics)
        m_analytics->forEvent(QStringLiteral("Surah Viewed"), QStringLiteral("Drawer Viewed"),
                              {{QStringLiteral("surah"), occurrence.surah}, {QStringLiteral("ayah"), occurrence.ayah}});
    // Corpus numbers start at 1 and the route's at 0: surah 2, ayah 255 is sent as 1 and 254.
    if (m_routes)
        m_routes->openVerseList(occurrence.surah - 1, occurrence.ayah - 1, m_keyText);
}

// Called from the const data(), hence the mutable set and the casts. The key is recorded before
// the read is queued, so the other rows of the chunk, painted in the same pass, do not queue it
// again.
void CorpusAnalysisModel::requestWords(int group, int chunk) const
{
    const qint64 key = chunkKey(group, chunk);
    if (m_requested.contains(key) || !m_data)
        return;
    m_requested.insert(key);
    // Not from inside data(): the view is reading the model.
    QTimer::singleShot(
        0, const_cast<CorpusAnalysisModel *>(this),
        [self = const_cast<CorpusAnalysisModel *>(this), group, chunk] { self->fetchWords(group, chunk); });
}

void CorpusAnalysisModel::fetchWords(int group, int chunk)
{
    // Runs from the event loop, by which time the provider may be gone or the groups replaced by
    // fewer.
    if (!m_data || group >= m_groups.size())
        return;
    const QList<Corpus> &rows = m_groups.at(group).rows;
    // Chunk 2 starts at occurrence 80; in a group of 95, mid() returns the remaining 15.
    const int first = chunk * kChunk;
    const QList<Corpus> part = rows.mid(first, kChunk);
    if (part.isEmpty())
        return;
    // current() rather than next(): several chunks may be under way together, and a new ticket
    // would make their answers stale.
    const quint64 ticket = m_request.current();
    m_data->getOccurrenceWords(part)
        .then(this,
              [this, ticket, group, first](const QStringList &words) {
                  if (!m_request.isCurrent(ticket))
                      return;
                  // Chunks can arrive in any order, so the list is first filled to the group's
                  // full length with null strings and the words are then written at their own
                  // positions.
                  QStringList &stored = m_words[group];
                  const int count = m_groups.at(group).total();
                  while (stored.size() < count)
                      stored.append(QString());
                  for (int i = 0; i < int(words.size()) && first + i < count; ++i)
                      stored[first + i] = words.at(i);
                  // The rows of the chunk, where the group is open.
                  for (int row = 0; row < int(m_rows.size()); ++row) {
                      // A group closed in the meantime has no such row. Its words are stored all
                      // the same and show when it is opened again.
                      if (m_rows.at(row).group == group && m_rows.at(row).occurrence == first) {
                          // With the header at row 0, occurrence 40 is at row 41, and 40 words
                          // reach to row 80.
                          const int last = std::min(row + int(words.size()) - 1, int(m_rows.size()) - 1);
                          Q_EMIT dataChanged(index(row), index(last), {ArabicRole});
                          break;
                      }
                  }
              })
        .onFailed(this, [](const std::exception &e) {
            // The rows keep their glosses and places.
            qCWarning(lcContent).noquote() << "The words of occurrences could not be read:" << e.what();
        });
}

int CorpusAnalysisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CorpusAnalysisModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    const UniqueLemma &group = m_groups.at(row.group);
    const Localization *l10n = localization();
    switch (role) {
    // The roles in this first switch depend on the group alone and are answered for headers and
    // occurrence rows alike.
    case IsGroupRole:
        return row.occurrence < 0;
    case GroupRole:
        return row.group;
    case LemmaRole:
        return group.lemma;
    case ExpandedRole:
        return m_expanded.contains(row.group);
    case CountTextRole:
        return QStringLiteral("(")
            + InterfaceText::get(group.total() < 2 ? "corpus_times_one" : "corpus_times_other",
                                 {{QLatin1String("count"), QuranInfo::getLocalisedString(l10n, group.total())}})
            + QStringLiteral(")");
    default:
        break;
    }
    // A header has occurrence -1, which must not reach the lookup below.
    if (row.occurrence < 0)
        return {};
    const Corpus &occurrence = group.rows.at(row.occurrence);
    switch (role) {
    case ArabicRole: {
        // value() yields an empty string for a group or position not read yet. That requests the
        // chunk, 85 / 40 = 2 for occurrence 85, and the row stays blank until dataChanged() names
        // it.
        const QString word = m_words.value(row.group).value(row.occurrence);
        if (word.isEmpty())
            requestWords(row.group, row.occurrence / kChunk);
        return word;
    }
    case GlossRole:
        return occurrence.translation;
    case AddressRole:
        return QuranInfo::getLocalisedString(l10n, occurrence.surah) + QLatin1Char(':')
            + QuranInfo::getLocalisedString(l10n, occurrence.ayah) + QLatin1Char(':')
            + QuranInfo::getLocalisedString(l10n, occurrence.word);
    case SuraRole:
        return occurrence.surah;
    case AyahRole:
        return occurrence.ayah;
    default:
        return {};
    }
}

QHash<int, QByteArray> CorpusAnalysisModel::roleNames() const
{
    return {
        {IsGroupRole, "isGroup"},   {GroupRole, "group"},   {LemmaRole, "lemma"}, {CountTextRole, "countText"},
        {ExpandedRole, "expanded"}, {ArabicRole, "arabic"}, {GlossRole, "gloss"}, {AddressRole, "address"},
        {SuraRole, "sura"},         {AyahRole, "ayah"},
    };
}
