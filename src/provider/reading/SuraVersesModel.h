#pragma once

#include "model/ArabicFont.h"
#include "model/QuranScript.h"
#include "model/ReadingContent.h"
#include "model/Translation.h"
#include "model/Verse.h"
#include "model/Word.h"
#include "platform/l10n/Localization.h"
#include "platform/system/FontRegistry.h"
#include "provider/content/DataProvider.h"
#include "util/analytics/AnalyticsManager.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

// The verses of one sura, or of one mushaf page, as the reading views show them: the
// Arabic text split into the words of the card, the glosses beside them, one entry per
// selected translation, where the mushaf pages begin (sura lists) and where suras begin
// (pages). The three reads (Arabic, translations, word rows) run one after another on
// the database worker; the list appears when all are in, and is read again when the
// content state's script or word database changes. A page, when set, takes precedence
// over the sura.
//
// What a card needs from a row is worked out when the row is first shown, not when the
// sura arrives, so opening a long sura costs the same as opening a short one.
class SuraVersesModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(DataProvider *dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataProviderChanged)
    // Where copying a verse is reported; unset, it is not.
    Q_PROPERTY(AnalyticsManager *analytics READ analytics WRITE setAnalytics NOTIFY analyticsChanged)
    Q_PROPERTY(int sura READ sura WRITE setSura NOTIFY suraChanged)
    // 1-based mushaf page of the installed script; 0 reads the sura instead.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // "Page n" of that page; empty for a sura.
    Q_PROPERTY(QString pageLabel READ pageLabel NOTIFY labelsChanged)
    // Stored name of the Arabic typeface and the script: the verse text is adapted to them.
    Q_PROPERTY(QString arabicFont READ arabicFont WRITE setArabicFont NOTIFY arabicFontChanged)
    Q_PROPERTY(int quranScript READ quranScript WRITE setQuranScript NOTIFY quranScriptChanged)
    // Where the typeface is really drawn with: some faces need other code points for marks.
    Q_PROPERTY(FontRegistry *fonts READ fonts WRITE setFonts NOTIFY fontsChanged)
    // The interface language of the labels ("Page 3", "Ayahs: 7") and their digits.
    Q_PROPERTY(Localization *localization READ localization WRITE setLocalization NOTIFY localizationChanged)
    Q_PROPERTY(bool interfaceRightToLeft READ interfaceRightToLeft WRITE setInterfaceRightToLeft NOTIFY
                   interfaceRightToLeftChanged)
    // Opened from a search: every translation shows the searched text marked.
    // A list of verses instead of a sura or page (search results, a collection), shown in
    // the order given; a list that only loses entries drops their rows in place.
    // They are read in chunks, a few first, so the first cards show at once however many
    // verses there are; limit > 0 keeps only the first limit of them.
    Q_PROPERTY(QList<int> verseIds READ verseIds WRITE setVerseIds NOTIFY verseIdsChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY verseIdsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QColor searchColor READ searchColor WRITE setSearchColor NOTIFY searchColorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Why the verses could not be read, in words; empty while they can. The view shows
    // it with a way to try again (reload) instead of a spinner that never stops.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // What could not be read of the optional parts (a translation, the glosses) while
    // the verses still show.
    Q_PROPERTY(QStringList problems READ problems NOTIFY problemsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool meccan READ meccan NOTIFY suraChanged)
    Q_PROPERTY(int ayahCount READ ayahCount NOTIFY suraChanged)
    Q_PROPERTY(QString ayahCountText READ ayahCountText NOTIFY labelsChanged)
    // Suras 1 and 9 have no bismillah of their own above the first verse.
    Q_PROPERTY(bool showBismillah READ showBismillah NOTIFY suraChanged)

public:
    enum Role {
        SuraRole = Qt::UserRole + 1,
        AyahRole,
        VerseIdRole,
        TextRole,
        WordsRole,
        GlossesRole,
        HasWordsRole,
        TranslationsRole,
        PageMarkerRole,
        PageMarkerTextRole,
        IsFirstRole,
        // The facts of the row's sura, for the header above its first verse.
        StartsSuraRole,
        SuraMeccanRole,
        SuraAyahCountTextRole,
        SuraShowsBismillahRole,
        SuraTitleRole,
        // "sura:ayah" in the interface language's digits.
        PlaceRole,
        // What the sura's name means, in the interface language.
        SuraMeaningRole,
        // The sura's name in the interface language ("Al-Baqarah").
        SuraNameRole,
    };
    Q_ENUM(Role)

    explicit SuraVersesModel(QObject *parent = nullptr);
    ~SuraVersesModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] DataProvider *dataProvider() const { return m_data; }
    void setDataProvider(DataProvider *provider);
    [[nodiscard]] AnalyticsManager *analytics() const { return m_analytics; }
    void setAnalytics(AnalyticsManager *analytics);
    [[nodiscard]] int sura() const { return m_sura; }
    void setSura(int sura);
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] QString pageLabel() const { return m_page > 0 ? pageLabel(m_page) : QString(); }
    void setPage(int page);
    [[nodiscard]] QString arabicFont() const { return m_arabicFontName; }
    void setArabicFont(const QString &storedName);
    [[nodiscard]] int quranScript() const { return static_cast<int>(m_script); }
    void setQuranScript(int script);
    [[nodiscard]] FontRegistry *fonts() const { return m_fonts; }
    void setFonts(FontRegistry *fonts);
    [[nodiscard]] Localization *localization() const { return m_localization; }
    void setLocalization(Localization *localization);
    [[nodiscard]] bool interfaceRightToLeft() const { return m_interfaceRtl; }
    void setInterfaceRightToLeft(bool rtl);
    [[nodiscard]] QList<int> verseIds() const { return m_verseIds; }
    void setVerseIds(const QList<int> &ids);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);
    // Verses of a list read first, before the rest follows in larger chunks.
    static constexpr int kFirstChunk = 12;
    static constexpr int kChunk = 400;
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] QColor searchColor() const { return m_searchColor; }
    void setSearchColor(const QColor &colour);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QStringList problems() const { return m_problems; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] bool meccan() const;
    [[nodiscard]] int ayahCount() const;
    [[nodiscard]] QString ayahCountText() const;
    [[nodiscard]] bool showBismillah() const { return m_sura != 1 && m_sura != 9; }

    // Fetches the sura again (the list empties and shows loading meanwhile).
    Q_INVOKABLE void reload();
    // After a failure: opens the content's stores again, which reloads every view.
    Q_INVOKABLE void retry();
    // Puts the verse of a row with its translations and the share footer on the
    // clipboard; false when there is no such row or no clipboard.
    Q_INVOKABLE bool copyVerse(int row) const;
    // The verse id of a row, 0 for none.
    Q_INVOKABLE int verseIdAt(int row) const;
    // The sura and the ayah of a row, 0 for none.
    Q_INVOKABLE int suraAt(int row) const;
    Q_INVOKABLE int ayahAt(int row) const;
    // The row of an ayah index (0-based), clamped to the rows there are; -1 when empty.
    Q_INVOKABLE int rowForAyahIndex(int ayahIndex) const;
    // The row of a verse id, -1 when no row holds it.
    Q_INVOKABLE int rowForVerseId(int verseId) const;
    // The row of a verse (1-based sura and ayah), -1 when no row holds it.
    Q_INVOKABLE int rowForVerse(int sura, int ayah) const;
    // How many words the card of a row draws; 0 for no row.
    [[nodiscard]] int wordCountAt(int row) const;

    // Shows what the three reads gave (reload() ends here; tests hand data in directly).
    void setContent(const QList<Verse> &verses, const QList<QList<Translation>> &translations,
                    const QList<Word> &words);
    void setContent(const ReadingContent &content);

    // The words of a verse as the card draws them: the text adapted to font and script
    // (and, given the registry, to the face the font is drawn with), split at spaces.
    // Runs of spaces give no empty words, and a piece that is only marks (a stray sign
    // between two spaces) stays with the word before it.
    [[nodiscard]] static QStringList splitWords(const QString &text, ArabicFont font, QuranScript script,
                                                FontRegistry *fonts = nullptr);
    // The gloss of each word position 1..wordCount: the first row for that position,
    // empty when there is none.
    [[nodiscard]] static QStringList glossesFor(qsizetype wordCount, const QList<Word> &rows);
    // "Ayahs: 7" and "Page 3", in the interface language and its digits.
    [[nodiscard]] QString ayahCountLabel(int sura) const;
    [[nodiscard]] QString pageLabel(int page) const;
    // The page number when the verse opens a mushaf page in the layout's script, else 0.
    [[nodiscard]] static int pageStartingAt(const QuranData &layout, int sura, int ayah);

Q_SIGNALS:
    void dataProviderChanged();
    void analyticsChanged();
    void suraChanged();
    void pageChanged();
    void arabicFontChanged();
    void quranScriptChanged();
    void fontsChanged();
    void localizationChanged();
    void labelsChanged();
    void interfaceRightToLeftChanged();
    void verseIdsChanged();
    void searchTextChanged();
    void searchColorChanged();
    void loadingChanged();
    void errorChanged();
    void problemsChanged();
    void countChanged();
    // All three reads are in and the rows are there.
    void loaded();
    // The glosses of the rows are about to change in place, and have changed: the heights
    // of the cards change with them, so a list keeps its place across the two.
    void glossesAboutToChange();
    void glossesChanged();

private:
    struct Row {
        Verse verse;
        QList<Translation> translations;
        QList<Word> words;
        mutable std::optional<QStringList> arabicWords;
        mutable std::optional<QStringList> glosses;
        mutable std::optional<QVariantList> translationEntries;
        mutable std::optional<int> pageMarker;
    };

    void setLoading(bool loading);
    bool removeListedRows(const QList<int> &ids);
    void reloadGlosses();
    void setError(const QString &error);
    void setProblems(const QStringList &problems);
    void read(quint64 generation, const QFuture<ReadingContent> &content);
    void clearRows();
    void relabel();
    void forgetDerived(bool words, bool translations);
    [[nodiscard]] const QStringList &arabicWordsOf(const Row &row) const;
    [[nodiscard]] QVariantList translationEntriesOf(const Row &row) const;
    [[nodiscard]] QVariantMap translationEntry(const Translation &translation) const;
    void readSura(quint64 generation);
    void readPage(quint64 generation);
    void readListChunk(quint64 generation, qsizetype from);
    void appendContent(const ReadingContent &content);
    [[nodiscard]] QList<Row> rowsOf(const QList<Verse> &verses, const QList<QList<Translation>> &translations,
                                    const QList<Word> &words) const;
    [[nodiscard]] bool listMode() const { return m_listMode; }

    QPointer<DataProvider> m_data;
    QPointer<AnalyticsManager> m_analytics;
    int m_sura = 0;
    int m_page = 0;
    QString m_arabicFontName;
    ArabicFont m_arabicFont = ArabicFont::hafs;
    QuranScript m_script = QuranScript::uthmani;
    QPointer<FontRegistry> m_fonts;
    QPointer<Localization> m_localization;
    bool m_interfaceRtl = false;
    QList<int> m_verseIds;
    int m_limit = 0;
    bool m_listMode = false;
    QString m_searchText;
    QColor m_searchColor {Qt::yellow};
    bool m_loading = false;
    // The script the rows were read in: a data change in the same script is new glosses.
    std::optional<QuranScript> m_contentScript;
    QString m_error;
    QStringList m_problems;
    bool m_complete = false;
    bool m_waitingForContent = false;
    quint64 m_generation = 0;
    std::vector<Row> m_rows;
};
