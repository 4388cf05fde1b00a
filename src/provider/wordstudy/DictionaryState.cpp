/*
 * Turns a chosen letter into its roots and a chosen root into its grouped places, both read
 * asynchronously from the data provider. loadLetter ends by calling loadRoot, which hands its
 * groups to the analysis model. Each of the two steps has its own request ticket, so an overtaken
 * answer is dropped, and the indices change only once an answer is accepted.
 */
#include "provider/wordstudy/DictionaryState.h"

#include "platform/l10n/InterfaceText.h"
#include "platform/system/LogCategories.h"
#include "provider/content/DataProvider.h"
#include "provider/wordstudy/CorpusAnalysisModel.h"
#include "repository/db/DatabaseError.h"

#include <cmath>

DictionaryState::DictionaryState(QObject *parent)
    : QObject(parent)
    , m_analysis(new CorpusAnalysisModel(this))
{ }

DictionaryState::~DictionaryState() = default;

DataProvider *DictionaryState::dataProvider() const
{
    return m_data;
}

void DictionaryState::setDataProvider(DataProvider *provider)
{
    if (m_data == provider)
        return;
    m_data = provider;
    // The model gets the store here and again in setAnalysis, so the two setters may be called in
    // either order.
    if (m_analysis)
        m_analysis->setDataProvider(provider);
    Q_EMIT dataProviderChanged();
}

CorpusAnalysisModel *DictionaryState::analysis() const
{
    return m_analysis;
}

void DictionaryState::setAnalysis(CorpusAnalysisModel *analysis)
{
    // Null is refused, so a caller cannot detach the current model this way.
    if (m_analysis == analysis || !analysis)
        return;
    m_analysis = analysis;
    m_analysis->setDataProvider(m_data);
    Q_EMIT analysisChanged();
}

QStringList DictionaryState::alphabet()
{
    static const QStringList letters
        = QString::fromUtf8("ا ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي").split(QLatin1Char(' '));
    return letters;
}

// Loading and error share one signal. The error defaults to empty, so starting a new read also
// clears the last failure.
void DictionaryState::setLoading(bool loading, const QString &error)
{
    if (m_loading == loading && m_error == error)
        return;
    m_loading = loading;
    m_error = error;
    Q_EMIT loadingChanged();
}

void DictionaryState::loadLetter(int index)
{
    if (!m_data || index < 0 || index >= alphabet().size())
        return;
    const quint64 ticket = m_letterRequest.next();
    setLoading(true);
    m_data->getRootsByLetter(alphabet().at(index))
        .then(this,
              [this, ticket, index](const QStringList &roots) {
                  if (!m_letterRequest.isCurrent(ticket))
                      return;
                  // The roots must be replaced before loadRoot runs below, since it checks and
                  // reads its index against them.
                  m_letterIndex = index;
                  m_roots = roots;
                  Q_EMIT letterChanged();
                  // A read for an earlier root may still be in flight; voiding its ticket keeps
                  // its answer from refilling the cleared list.
                  if (roots.isEmpty()) {
                      // Nothing to choose: the selectors and the list stay empty.
                      m_rootRequest.invalidate();
                      m_rootIndex = 0;
                      if (m_analysis)
                          m_analysis->clear();
                      Q_EMIT rootChanged();
                      setLoading(false);
                      return;
                  }
                  // Position 5 is kept if the new letter has 8 roots, but falls back to 0 if it
                  // has 4.
                  loadRoot(m_rootIndex < roots.size() ? m_rootIndex : 0);
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            qCWarning(lcContent).noquote() << "The roots of a letter could not be read:" << e.what();
            // An overtaken failure is only logged; a current one ends loading and leaves the roots
            // as they were.
            if (m_letterRequest.isCurrent(ticket))
                setLoading(false,
                           InterfaceText::get("corpus_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        });
}

void DictionaryState::loadRoot(int index)
{
    if (!m_data || index < 0 || index >= m_roots.size())
        return;
    const QString root = m_roots.at(index);
    const quint64 ticket = m_rootRequest.next();
    setLoading(true);
    m_data->getUniqueLemmas(root, true)
        .then(this,
              [this, ticket, index, root](const QList<UniqueLemma> &groups) {
                  if (!m_rootRequest.isCurrent(ticket))
                      return;
                  m_rootIndex = index;
                  if (m_analysis)
                      m_analysis->setGroups(root, true, groups);
                  Q_EMIT rootChanged();
                  setLoading(false);
              })
        .onFailed(this, [this, ticket](const std::exception &e) {
            qCWarning(lcContent).noquote() << "The places of a root could not be read:" << e.what();
            if (m_rootRequest.isCurrent(ticket))
                setLoading(false,
                           InterfaceText::get("corpus_error", {{QLatin1String("reason"), DatabaseError::reasonOf(e)}}));
        });
}

// A width of 600 gives 3 columns and 601 gives 6; the lower bound keeps 3 at zero width.
int DictionaryState::pickerColumns(qreal width)
{
    return 3 * std::max(1, int(std::ceil(width / 600)));
}

// The share drops above 600, so a width of 600 gives 15 and 800 gives 12.
qreal DictionaryState::pickerSpacing(qreal width)
{
    return width * (width > 600 ? 0.015 : 0.025);
}
