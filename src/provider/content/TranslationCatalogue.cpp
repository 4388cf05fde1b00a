/*
 * Keeps the list of translation works and the reader's selection from it, backed by a JSON
 * catalogue, the preference store and the database files on disk. load() reads the catalogue, then
 * checks the stored selection against the files present. loadTranslations() reads the catalogue
 * again and lets filterData() split it by what is on disk, so the downloaded, available and
 * shipped lists stay empty until a filterData() has run. Selection changes go through
 * checkTranslation(), which saves before it signals.
 */
#include "provider/content/TranslationCatalogue.h"

#include "model/SafePathSegment.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {

// A file that cannot be opened and an empty file both give empty bytes; only the first sets error.
// parseCatalogue() rejects empty bytes, so callers need no separate check.
QByteArray readFile(const QString &path, QString *error = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    return file.readAll();
}

// No value means the bytes are not a JSON array, which makes the caller fall back. An array
// without usable entries is still a valid, empty catalogue.
std::optional<QList<Translations>> parseCatalogue(const QByteArray &bytes)
{
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Translations> out;
    for (const QJsonValue &value : doc.array()) {
        if (!value.isObject())
            continue;
        Translations entry = Translations::fromJson(value.toObject());
        // Its file name becomes a path and its id an address: anything else is left out.
        if (entry.hasSafeFile())
            out.append(std::move(entry));
        else
            qCWarning(lcContent).noquote()
                << "Left out the catalogue entry" << entry.name << "with the file name" << entry.fileName;
    }
    return out;
}

} // namespace

TranslationCatalogue::TranslationCatalogue(PreferenceStore *prefs, const StoreEnvironment &stores, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_stores(stores)
{ }

TranslationCatalogue::~TranslationCatalogue() = default;

void TranslationCatalogue::load()
{
    loadTranslationJson();

    const QString key = QLatin1String(kSelectionKey);
    if (const auto stored = m_prefs->getStringList(key))
        m_selected = *stored;
    qCInfo(lcContent).noquote() << "SELECTED TRANSLATION" << m_selected;
    const qsizetype n = m_selected.size();
    // Keeps the stored order while dropping unsafe names, repeats and works without a file. For
    // example, a stored a, b, a with no file for b becomes just a; the count falls from 3 to 1, so
    // the shorter list is saved.
    QStringList kept;
    for (const QString &name : std::as_const(m_selected)) {
        if (!SafePathSegment::isSafe(name))
            continue;
        const bool shipped = QFileInfo::exists(m_stores.assetPath(name + QStringLiteral(".db")));
        if (!kept.contains(name)
            && (shipped || QFileInfo::exists(QDir(m_stores.databasesDir).filePath(name + QStringLiteral(".db")))))
            kept.append(name);
    }
    // The default is added without a file check, so the selection is never empty after loading.
    if (kept.isEmpty())
        kept.append(QString::fromLatin1(kDefaultTranslation));
    m_selected = kept;
    if (kept.size() != n) {
        qCInfo(lcContent) << "Saved";
        saveSelection();
    }
    // Sent even when nothing was dropped, so listeners also receive the initial selection.
    Q_EMIT selectionChanged(m_selected);
}

QList<Translations> TranslationCatalogue::selectedEntries() const
{
    QList<Translations> out;
    for (const QString &fileName : m_selected) {
        // Matches by file name, since the selection stores file names and not titles.
        const auto it = std::find_if(m_list.cbegin(), m_list.cend(),
                                     [&](const Translations &t) { return t.fileName == fileName; });
        if (it == m_list.cend()) {
            // Without its catalogue entry there is no title to show; the rest still loads.
            qCWarning(lcContent).noquote() << "No catalogue entry for the selected translation" << fileName;
            continue;
        }
        out.append(*it);
    }
    return out;
}

void TranslationCatalogue::check(const Translations &entry, bool selected)
{
    checkTranslation(entry.fileName, selected);
}

void TranslationCatalogue::checkTranslation(const QString &fileName, bool selected)
{
    const QStringList before = m_selected;
    // Only adding needs a safe name; an unsafe one that is already selected can still be removed.
    if (selected && !SafePathSegment::isSafe(fileName))
        return;
    if (selected) {
        if (!m_selected.contains(fileName))
            m_selected.append(fileName);
    } else {
        m_selected.removeAll(fileName);
    }
    // Adding a selected work or removing an unselected one ends here, with no write and no signal.
    if (m_selected == before)
        return;
    saveSelection();
    Q_EMIT selectionChanged(m_selected);
}

void TranslationCatalogue::saveSelection()
{
    m_prefs->setStringList(QLatin1String(kSelectionKey), m_selected);
    qCInfo(lcContent).noquote() << "SELECTED TRANSLATION" << m_selected;
}

void TranslationCatalogue::loadTranslations()
{
    loadTranslationJson();
    filterData();
}

void TranslationCatalogue::filterData()
{
    m_downloaded.clear();
    m_available.clear();
    m_shipped.clear();
    // Iterates by value because the file size is set on the copy; the entries in m_list keep what
    // the catalogue gave them.
    for (Translations entry : std::as_const(m_list)) {
        const QFileInfo copy(entry.getFilePath(m_stores.databasesDir));
        const QFileInfo shipped(m_stores.assetPath(entry.databaseName()));
        if (SafePathSegment::isSafe(entry.fileName) && shipped.isFile())
            m_shipped.insert(entry.fileName);
        // A copy in the databases directory wins over the shipped file, so the size shown is that
        // of the copy.
        const QFileInfo file = copy.exists() ? copy : shipped;
        if (file.exists()) {
            entry.fileSize = file.size();
            m_downloaded.append(entry);
        } else {
            m_available.append(entry);
        }
    }
    Q_EMIT catalogueChanged();
}

bool TranslationCatalogue::isShipped(const QString &fileName) const
{
    return m_shipped.contains(fileName);
}

void TranslationCatalogue::loadTranslationJson()
{
    const QString path = QDir(m_stores.filesDir).filePath(QLatin1String(kCatalogueName));
    std::optional<QList<Translations>> catalogue;
    if (QFileInfo::exists(path)) {
        catalogue = parseCatalogue(readFile(path));
        if (!catalogue)
            qCWarning(lcContent).noquote() << "The kept catalogue" << path << "is damaged; restoring the shipped one";
    }
    if (!catalogue) {
        qCInfo(lcContent) << "Saving default from assets";
        QString error;
        const QByteArray shipped = readFile(m_stores.assetPath(QLatin1String(kCatalogueName)), &error);
        catalogue = parseCatalogue(shipped);
        if (!catalogue) {
            qCWarning(lcContent).noquote() << "The shipped translation catalogue cannot be read:" << error;
            catalogue = QList<Translations> {};
        } else {
            // Written only once the bytes have parsed, and as they were shipped, so entries left
            // out by parsing remain in the kept file.
            m_writer.write(path, shipped);
        }
    }
    // Entries with equal names keep their catalogue order.
    std::stable_sort(catalogue->begin(), catalogue->end(),
                     [](const Translations &a, const Translations &b) { return a.name < b.name; });
    m_list = *catalogue;
    qCDebug(lcContent) << "translation catalogue:" << m_list.size() << "entries";
    Q_EMIT catalogueChanged();
}
