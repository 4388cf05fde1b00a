/*
 * Keeps two tables of texts, one for the current language and one for English, and answers each
 * key from the first that has it. start() has to run before any lookup: it loads English first,
 * since apply() reuses that table and every other language falls back on it. A later setLanguage()
 * goes through the same apply(), then tells the listeners. Filling placeholders is separate and
 * touches no state.
 */
#include "platform/l10n/Localization.h"

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

Localization::Localization(const QString &l10nDir, PreferenceStore *prefs, QObject *parent)
    : QObject(parent)
    , m_dir(l10nDir)
    , m_prefs(prefs)
{ }

const QStringList &Localization::supportedLanguages()
{
    // TranslationUtils::localeNames() lists its names in this same order, so a code added or moved
    // here needs the same change there.
    static const QStringList codes = {
        QStringLiteral("ar"), QStringLiteral("en"), QStringLiteral("id"), QStringLiteral("ms"), QStringLiteral("bn"),
        QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ru"), QStringLiteral("es"),
        QStringLiteral("tr"), QStringLiteral("ur"), QStringLiteral("uz"), QStringLiteral("zh"), QStringLiteral("fil"),
        QStringLiteral("pt"), QStringLiteral("bs"), QStringLiteral("hr"), QStringLiteral("sr"), QStringLiteral("fa"),
        QStringLiteral("th"), QStringLiteral("sq"),
    };
    return codes;
}

bool Localization::isRightToLeft(const QString &code)
{
    return code == QLatin1String("ar") || code == QLatin1String("ur") || code == QLatin1String("fa");
}

QString Localization::chooseStartLanguage(const std::optional<QString> &saved, const QString &systemLocaleName)
{
    // A saved code that is not in the list is passed over, and the system's language decides.
    if (saved && supportedLanguages().contains(*saved))
        return *saved;
    // "pt_BR" → "pt"; Filipino may come as "fil_PH" or as Tagalog "tl".
    QString system = systemLocaleName.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (system == QLatin1String("tl"))
        system = QStringLiteral("fil");
    // "zh-Hans-CN" has been cut to "zh" and is taken; "sv_SE" becomes "sv", which is not in the
    // list, and ends as "en".
    if (supportedLanguages().contains(system))
        return system;
    return QStringLiteral("en");
}

void Localization::start(const QString &systemLocaleName)
{
    m_english = loadFile(QStringLiteral("en"));
    // An empty table stands for a missing file, a malformed one and one without texts alike, as
    // readArb() returns the same for all three.
    if (m_english.isEmpty()) {
        qCWarning(lcL10n).noquote() << "Using the English texts built into the program";
        m_english = readArb(QLatin1String(kBuiltInEnglish));
    }
    const auto saved = m_prefs ? m_prefs->getString(QLatin1String(kLocaleKey)) : std::nullopt;
    // Neither saves the choice nor emits languageChanged, so a language taken from the system is
    // not stored as if the user had picked it.
    apply(chooseStartLanguage(saved, systemLocaleName));
}

QHash<QString, QString> Localization::loadFile(const QString &code) const
{
    return readArb(QDir(m_dir).filePath(code + QStringLiteral(".arb")));
}

QHash<QString, QString> Localization::readArb(const QString &path)
{
    QHash<QString, QString> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcL10n).noquote() << "Missing translation file" << path << "-" << file.errorString();
        return out;
    }
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcL10n).noquote() << "Malformed translation file" << path << "-" << error.errorString();
        return out;
    }
    const QJsonObject object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // In ARB files, keys such as "@title" or "@@locale" hold metadata, not texts to show.
        if (it.key().startsWith(QLatin1Char('@')))
            continue;
        // A value that is not a string is converted where it can be: the number 5 becomes "5".
        out.insert(it.key(), it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    }
    return out;
}

void Localization::apply(const QString &code)
{
    m_language = code;
    // English reuses the loaded table, which also keeps the built-in texts in force when the
    // folder has none. If another language's file cannot be read, the table is empty and lookups
    // give English, while m_language still names the chosen code and so still sets the text
    // direction.
    m_current = code == QLatin1String("en") ? m_english : loadFile(code);
    m_numberLocale = QLocale(code);
    m_numberLocale.setNumberOptions(QLocale::OmitGroupSeparator);
    qCInfo(lcL10n).noquote() << "Interface language" << code;
}

QString Localization::lookup(const QString &key) const
{
    // The fallback works key by key, so a partly translated language shows English just for the
    // keys it lacks.
    auto it = m_current.constFind(key);
    if (it != m_current.constEnd())
        return *it;
    it = m_english.constFind(key);
    if (it != m_english.constEnd())
        return *it;
    return {};
}

QString Localization::tr(const QString &key) const
{
    const QString text = lookup(key);
    // Tests for null, not empty, so that a text left empty on purpose is not replaced by its key.
    return text.isNull() ? key : text;
}

namespace {
// Copies the text between placeholders and swaps each one in turn. With page given as "3", "Page
// {page} of {total}" yields "Page " and "3", goes on from index 11, and keeps "{total}" as it
// stands. Inserted values go straight to the output and are never searched.
template<class Values> QString fillText(const QString &text, const Values &values)
{
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), from);
        // A "{" that is never closed ends the loop, and the rest of the text is copied unchanged
        // below.
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        out += QStringView(text).sliced(from, open - from);
        const QStringView name = QStringView(text).sliced(open + 1, close - open - 1);
        // Names must match exactly, case included; if a name is given twice, the first value wins.
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto &v) { return v.first == name; });
        if (value != values.end())
            out += value->second;
        else
            out += QStringView(text).sliced(open, close - open + 1);
        from = close + 1;
    }
    out += QStringView(text).sliced(from);
    return out;
}
} // namespace

QString Localization::fill(const QString &text, std::initializer_list<std::pair<QLatin1String, QString>> values)
{
    return fillText(text, values);
}

QString Localization::fill(const QString &text, const QList<std::pair<QLatin1String, QString>> &values)
{
    return fillText(text, values);
}

bool Localization::setLanguage(const QString &code)
{
    if (!supportedLanguages().contains(code))
        return false;
    // Saved even when the language is already in force: picking the one that came from the system
    // makes it a lasting choice.
    if (m_prefs)
        m_prefs->setString(QLatin1String(kLocaleKey), code);
    if (code == m_language)
        return true;
    // The new tables are in place before the signal, so listeners that fetch their texts again get
    // the new language.
    apply(code);
    Q_EMIT languageChanged();
    return true;
}
