// Renders verses from the built text databases in every Quran font, as the verse item
// shows them (fixed for script and font, open tanween for the face, tajweed on), with
// the stored text below for comparison, so mark placement and the per-font fixes can be
// checked by eye.
//
//   arabic_samples [--size=<pixels>] [--palette=standard|high-contrast] [--dark] <output dir> [sura:ayah ...]
//
// --dark draws on the pages of the darkBlue theme, with the palette's dark variant.
// Writes <output dir>/arabic-<font>.png per font. The Uthmani fonts read quran.db, the
// IndoPak fonts quran_indo.db, both from the assets folder.
#include "platform/system/AppPaths.h"
#include "platform/system/FontRegistry.h"
#include "util/arabic/ArabicUtils.h"
#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"
#include "util/arabic/TajweedPalette.h"
#include "util/theme/AppColors.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <sqlite3.h>

#include <cstdio>
#include <optional>

namespace {

// The width verses are wrapped to; with a margin on both sides the image is 1100 + 2 * 24 = 1148
// pixels wide.
constexpr qreal kWidth = 1100;
constexpr int kMargin = 24;

// Returns nothing alike when the database cannot be opened, the query cannot be prepared or the
// verse does not exist; the caller reports all three as a missing verse.
std::optional<QString> verseText(const QString &database, int sura, int ayah)
{
    sqlite3 *db = nullptr;
    std::optional<QString> text;
    // Opening read-only also keeps SQLite from creating an empty database when the file is absent.
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT text FROM verses WHERE sura = ? AND ayah = ?", -1, &statement, nullptr)
            == SQLITE_OK) {
            // Parameters are numbered from 1, whereas the result column read below is numbered
            // from 0.
            sqlite3_bind_int(statement, 1, sura);
            sqlite3_bind_int(statement, 2, ayah);
            if (sqlite3_step(statement) == SQLITE_ROW)
                text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        }
        // The column text belongs to the statement and has been copied into the QString by now.
        // Finalizing comes before the close, which SQLite refuses while a statement is open.
        sqlite3_finalize(statement);
    }
    // Runs after a failed open as well, since SQLite may hand out a handle even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return text;
}

// The colour ranges of a whole verse: each word is coloured on its own, as in the word cells.
QList<QTextLayout::FormatRange> verseColours(const QString &verse, const QList<TajweedRule> &rules)
{
    QList<QTextLayout::FormatRange> colours;
    // Position of the current word in the verse, in UTF-16 units as QTextLayout counts them.
    qsizetype offset = 0;
    for (const QString &word : verse.split(QLatin1Char(' '))) {
        for (QTextLayout::FormatRange range : TajweedColorizer::layoutFormats(word, rules)) {
            // layoutFormats counts from the start of the word, so the range is moved to its place
            // in the verse.
            range.start += int(offset);
            colours.append(range);
        }
        // The extra 1 is the space that split removed: after a word of 4 units the next starts at
        // 5. A doubled space yields an empty word and still advances by 1, which keeps later
        // colours aligned.
        offset += word.size() + 1;
    }
    return colours;
}

struct Row {
    QString label;
    ArabicWordLayout layout;
};

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QGuiApplication, which picks its platform plugin when constructed.
    // Offscreen lets the tool run without a display, and a value set by the caller wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    int fontSize = 40;
    int palette = TajweedPalette::kStandard;
    bool dark = false;
    bool known = true;
    // Options are read only up to the first argument without "--", so they must come before the
    // output folder; anything after the folder is taken as a verse reference.
    while (known && !args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        // The 7 is the length of "--size=". Text that is no number becomes 0 and ends in the usage
        // message through the check below.
        if (option.startsWith(QLatin1String("--size=")))
            fontSize = option.mid(7).toInt();
        else if (option == QLatin1String("--palette=high-contrast"))
            palette = TajweedPalette::kHighContrast;
        else if (option == QLatin1String("--dark"))
            dark = true;
        else
            known = option == QLatin1String("--palette=standard");
    }
    if (!known || args.isEmpty() || fontSize <= 0) {
        std::fprintf(stderr,
                     "usage: arabic_samples [--size=<pixels>] [--palette=standard|high-contrast] [--dark] "
                     "<output dir> [sura:ayah ...]\n");
        return 2;
    }
    // The dark flag selects both the rule colours and the page theme, so the two always match.
    const QList<TajweedRule> &rules = TajweedPalette::rules(palette, dark);
    const AppColors page(dark ? AppTheme::darkBlue : AppTheme::green);
    const QDir out(args.takeFirst());
    QDir().mkpath(out.path());
    if (args.isEmpty())
        args = {QStringLiteral("1:1"), QStringLiteral("2:1"), QStringLiteral("7:1"), QStringLiteral("2:255")};

    const AppPaths paths = AppPaths::resolve();
    FontRegistry fonts(paths.assetPath(QStringLiteral("fonts")));
    for (const ArabicFont font : allArabicFonts()) {
        if (font == ArabicFont::kitab)
            continue;
        // The script decides which fixes are applied as well as which database is read, so text
        // and font stay in step.
        const QuranScript script
            = arabicFontBelongsToScript(font, QuranScript::indopak) ? QuranScript::indopak : QuranScript::uthmani;
        const QString database = paths.assetPath(script == QuranScript::indopak ? QStringLiteral("quran_indo.db")
                                                                                : QStringLiteral("quran.db"));
        QFont face(fonts.family(font));
        face.setPixelSize(fontSize);
        QFont labelFace;
        labelFace.setPixelSize(14);

        std::vector<Row> rows;
        for (const QString &ref : std::as_const(args)) {
            const QStringList parts = ref.split(QLatin1Char(':'));
            // value() gives an empty string for a missing part, which toInt turns into 0: "2"
            // looks up sura 2, ayah 0.
            const auto stored = verseText(database, parts.value(0).toInt(), parts.value(1).toInt());
            // A missing verse costs only its own rows; the sheet goes on with the next reference.
            if (!stored) {
                std::fprintf(stderr, "%s: no verse %s\n", qPrintable(database), qPrintable(ref));
                continue;
            }
            // The order counts: spelling is fixed and trimmed first, then the open tanween is
            // adapted to what the font offers. Colours and layout below must both use this final
            // string, because the ranges are positions in it.
            const QString fixed = fonts.adaptOpenTanween(font, ArabicUtils::fixArabic(*stored, font, script).trimmed());
            rows.push_back({ref + QStringLiteral(" shown (fixed, tajweed)"),
                            ArabicWordLayout(fixed, face, verseColours(fixed, rules), kWidth)});
            // The uncoloured comparison row appears only if the fixes changed something; a
            // difference in outer spaces alone does not count.
            if (fixed != stored->trimmed())
                rows.push_back(
                    {ref + QStringLiteral(" stored text, unfixed"), ArabicWordLayout(*stored, face, {}, kWidth)});
        }

        // Adds up the same steps as the drawing loop: 20 for the label, the text height, then a
        // margin. One row 60 pixels high gives 24 + 20 + 60 + 24 = 128. A change to the spacing in
        // one loop must be made in the other, or the last rows are cut off.
        qreal height = kMargin;
        for (const Row &row : rows)
            height += 20 + row.layout.boundingRect().height() + kMargin;
        QImage image(int(kWidth) + 2 * kMargin, int(height), QImage::Format_RGB32);
        image.fill(page.pageBackground());
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        qreal y = kMargin;
        for (const Row &row : rows) {
            painter.setPen(page.secondaryText());
            painter.setFont(labelFace);
            // drawText takes the baseline, not the top edge, hence the 14 added to y, equal to the
            // label's pixel size.
            painter.drawText(QPointF(kMargin, y + 14), row.label + QStringLiteral(" - ") + face.family());
            y += 20;
            painter.setPen(page.generalText());
            row.layout.draw(&painter, QPointF(kMargin, y));
            y += row.layout.boundingRect().height() + kMargin;
            painter.setPen(page.textFieldBorder());
            // y is already past the margin, so stepping back 12 puts the line in the middle of the
            // gap between two rows.
            painter.drawLine(QPointF(0, y - kMargin / 2), QPointF(image.width(), y - kMargin / 2));
        }
        // Painting is finished before the image is written out.
        painter.end();
        const QString file = out.filePath(QStringLiteral("arabic-%1.png").arg(arabicFontStoredName(font)));
        image.save(file);
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
