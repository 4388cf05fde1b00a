/*
 * Turns a font choice into a family name that can be drawn with. Each choice has an ordered
 * candidate list, resolve() takes the first that works, and registerFile() loads shipped files
 * into Qt's font database on demand. Families and file results are remembered, so each choice is
 * settled once. adaptOpenTanween() relies on the same lookups to decide whether text must be
 * re-encoded for the face in use.
 */
#include "platform/system/FontRegistry.h"

#include "platform/system/AppPaths.h"
#include "platform/system/LogCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QJSEngine>
#include <QQmlEngine>

namespace {

const QString kAmiriQuran = QStringLiteral("Amiri Quran");
const QString kKfgqpcFile = QStringLiteral("UthmanicHafs1Ver18.ttf");
} // namespace

FontRegistry::FontRegistry(const QString &fontsDir, QObject *parent)
    : FontRegistry(
        fontsDir, [](const QString &family) { return QFontDatabase::hasFamily(family); }, parent)
{ }

// The system-font check is passed in, so the choice between candidates can be driven without
// depending on the fonts installed; the other constructor passes the QFontDatabase lookup.
FontRegistry::FontRegistry(const QString &fontsDir, FamilyCheck hasSystemFamily, QObject *parent)
    : QObject(parent)
    , m_fontsDir(fontsDir)
    , m_hasSystemFamily(std::move(hasSystemFamily))
{ }

FontRegistry *FontRegistry::create(QQmlEngine *engine, QJSEngine *)
{
    if (!qmlInstance()) {
        // A view loaded without the root (a view test) still gets working fonts.
        qCWarning(lcFonts) << "No font registry was set up; using the shipped fonts folder";
        const QString assets = AppPaths::locateAssets(AppPaths::executableDir());
        return new FontRegistry(QDir(assets).filePath(QStringLiteral("fonts")), engine);
    }
    return qmlInstance();
}

QString FontRegistry::family(ArabicFont font)
{
    auto it = m_families.constFind(font);
    if (it == m_families.constEnd())
        it = m_families.insert(font, resolve(candidates(font), arabicFontStoredName(font)));
    // The fallback family is stored as well, so a font with no working candidate is searched for,
    // and warned about, only once.
    return *it;
}

QString FontRegistry::suraNameFamily()
{
    // A thuluth face stands in for the calligraphed names of a printed mushaf; the
    // book face keeps the names legible where it is missing.
    if (m_suraNameFamily.isEmpty()) {
        // The shipped file is tried first, then the installed family, then the whole kitab list,
        // so names share the book face when neither thuluth source works.
        m_suraNameFamily = resolve(QList<Candidate> {{Candidate::Bundled, QStringLiteral("ae_Tholoth.ttf")},
                                                     {Candidate::System, QStringLiteral("Tholoth")}}
                                       + candidates(ArabicFont::kitab),
                                   QStringLiteral("sura names"));
    }
    return m_suraNameFamily;
}

QString FontRegistry::family(const QString &storedName)
{
    return family(getArabicFont(storedName));
}

// Swaps three marks for Unicode's open tanween signs when the face in use is not the one from the
// KFGQPC file. If that file is missing and hafs falls back to Amiri Quran, U+0657 becomes U+08F0
// (open fathatan). Each swap is one character for one, so length and positions in the text stay
// the same.
QString FontRegistry::adaptOpenTanween(ArabicFont font, const QString &text)
{
    if (!arabicFontBelongsToScript(font, QuranScript::uthmani))
        return text;
    // This call must come before the test below: it may register the KFGQPC file, and that is what
    // fills m_kfgqpcFamily.
    const QString drawnWith = family(font);
    if (!m_kfgqpcFamily.isEmpty() && drawnWith == m_kfgqpcFamily)
        return text;
    QString adapted = text;
    for (QChar &c : adapted) {
        switch (c.unicode()) {
        case 0x0657:
            c = QChar(0x08F0);
            break;
        case 0x065E:
            c = QChar(0x08F1);
            break;
        case 0x0656:
            c = QChar(0x08F2);
            break;
        default:
            break;
        }
    }
    return adapted;
}

QStringList FontRegistry::registeredFiles() const
{
    QStringList files;
    for (auto it = m_registered.cbegin(); it != m_registered.cend(); ++it) {
        // Files that failed to load are remembered with an empty family and are left out here.
        if (!it.value().isEmpty())
            files.append(it.key());
    }
    files.sort();
    return files;
}

QList<FontRegistry::Candidate> FontRegistry::candidates(ArabicFont font)
{
    // Amiri Quran carries the full Uthmani mark set and is on every system that installs
    // the app's font package, so it backs the Uthmani faces. No Me-Quran font ships with
    // the app; Amiri Quran is the closest well-made face (Scheherazade on Debian is
    // the older release, weaker on Quranic marks).
    const QList<Candidate> amiriQuran
        = {{Candidate::System, kAmiriQuran}, {Candidate::Bundled, QStringLiteral("AmiriQuran.ttf")}};
    // Order within a list is preference: hafs tries its shipped file before any Amiri Quran, while
    // the Amiri Quran pair prefers an installed copy to the shipped one.
    switch (font) {
    case ArabicFont::hafs:
        return QList<Candidate> {{Candidate::Bundled, QStringLiteral("UthmanicHafs1Ver18.ttf")}} + amiriQuran;
    case ArabicFont::amiri:
    case ArabicFont::meQuran:
        return amiriQuran;
    case ArabicFont::noorehira:
    case ArabicFont::noorehuda:
    case ArabicFont::noorehidayat:
        // One IndoPak font ships; its siblings share it. PakType is the packaged Naskh
        // face closest to the IndoPak style.
        return QList<Candidate> {{Candidate::Bundled, QStringLiteral("noorehira.ttf")},
                                 {Candidate::System, QStringLiteral("PakType Naskh Basic")}}
        + amiriQuran;
    case ArabicFont::kitab:
        return {{Candidate::System, QStringLiteral("Amiri")},
                {Candidate::Bundled, QStringLiteral("Amiri-Regular.ttf")}};
    }
    return amiriQuran;
}

// Stops at the first candidate that gives a family, so shipped files further down the list are not
// loaded. For a shipped file the result is the family name Qt reads from it, not the file name.
QString FontRegistry::resolve(const QList<Candidate> &candidates, const QString &what)
{
    for (const Candidate &candidate : candidates) {
        const QString family = candidate.kind == Candidate::Bundled
            ? registerFile(candidate.name)
            : (m_hasSystemFamily(candidate.name) ? candidate.name : QString());
        if (!family.isEmpty()) {
            qCDebug(lcFonts) << "Font" << what << "drawn with" << family;
            return family;
        }
    }
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    qCWarning(lcFonts) << "No font found for" << what << "- using" << general;
    return general;
}

QString FontRegistry::registerFile(const QString &fileName)
{
    const QString path = QDir(m_fontsDir).filePath(fileName);
    const auto known = m_registered.constFind(path);
    // A remembered failure counts as known too: a file that was missing at the first request is
    // not looked for again by this registry.
    if (known != m_registered.constEnd())
        return *known;

    QString family;
    if (!QFileInfo::exists(path)) {
        qCWarning(lcFonts) << "Font file missing:" << path;
    } else {
        const int id = QFontDatabase::addApplicationFont(path);
        // The id is -1 when Qt rejects the file, and value(0) gives an empty string if it lists no
        // family; both are treated as a failed load.
        family = id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
        if (family.isEmpty())
            qCWarning(lcFonts) << "Font file could not be loaded:" << path;
        else
            qCDebug(lcFonts) << "Registered" << path << "as" << family;
    }
    m_registered.insert(path, family);
    if (fileName == kKfgqpcFile && !family.isEmpty())
        m_kfgqpcFamily = family;
    return family;
}
