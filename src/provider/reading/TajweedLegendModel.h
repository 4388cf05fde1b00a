#pragma once

#include "model/ArabicFont.h"
#include "model/QuranScript.h"
#include "platform/system/FontRegistry.h"

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of the tajweed colour key: one per rule, in the order of the rules, with the
// texts to name and describe it (interface text keys), the colour it is drawn in with
// the palette and page darkness given, and a word of the text that shows that colour on
// its own, adapted to the reader's script and font as the verse cards adapt their words.
//
// The cards judge every word on its own, so the two idgham rules, which join the end of
// one word to the start of the next, colour no word there; their rows have no example.
class TajweedLegendModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // TajweedPalette::kStandard or kHighContrast, and whether the pages are dark.
    Q_PROPERTY(int palette READ palette WRITE setPalette NOTIFY paletteChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // Stored name of the Arabic typeface and the script of the text, as SuraVersesModel takes them.
    Q_PROPERTY(QString arabicFont READ arabicFont WRITE setArabicFont NOTIFY arabicFontChanged)
    Q_PROPERTY(int quranScript READ quranScript WRITE setQuranScript NOTIFY quranScriptChanged)
    Q_PROPERTY(FontRegistry *fonts READ fonts WRITE setFonts NOTIFY fontsChanged)

public:
    struct Entry {
        const char *nameKey;
        const char *descriptionKey;
        // The word as the text stores it, in each script; null for none.
        const char16_t *uthmani;
        const char16_t *indopak;
    };

    enum Role { NameKeyRole = Qt::UserRole + 1, DescriptionKeyRole, ExampleRole, ColourRole };
    Q_ENUM(Role)

    explicit TajweedLegendModel(QObject *parent = nullptr);

    // One per rule of ArabicUtils::tajweedRules(), in its order.
    [[nodiscard]] static const QList<Entry> &entries();
    // The example of the entry as a verse card shows it in that font and script; empty
    // when the entry has none.
    [[nodiscard]] static QString example(const Entry &entry, ArabicFont font, QuranScript script,
                                         FontRegistry *fonts = nullptr);

    [[nodiscard]] int palette() const { return m_palette; }
    void setPalette(int palette);
    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);
    [[nodiscard]] QString arabicFont() const { return m_arabicFontName; }
    void setArabicFont(const QString &storedName);
    [[nodiscard]] int quranScript() const { return static_cast<int>(m_script); }
    void setQuranScript(int script);
    [[nodiscard]] FontRegistry *fonts() const { return m_fonts; }
    void setFonts(FontRegistry *fonts);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void paletteChanged();
    void darkChanged();
    void arabicFontChanged();
    void quranScriptChanged();
    void fontsChanged();

private:
    void rowsChanged(int role);

    int m_palette = 0;
    bool m_dark = false;
    QString m_arabicFontName;
    ArabicFont m_arabicFont = getArabicFont(QString());
    QuranScript m_script = QuranScript::uthmani;
    QPointer<FontRegistry> m_fonts;
};
