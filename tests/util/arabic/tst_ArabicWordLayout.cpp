/*
 * Draws the same Arabic text twice, once plain and once with tajweed colours, and requires both
 * images to have ink on exactly the same pixels. The colour ranges are collected word by word,
 * shifted to positions in the full text and handed to ArabicWordLayout. Each colour must then also
 * be found in the coloured image, so a layout that ignored the ranges would not pass. The fonts
 * come from a registry shared by the whole suite.
 */
#include "platform/system/FontRegistry.h"
#include "support/BuiltAssets.h"
#include "util/arabic/ArabicUtils.h"
#include "util/arabic/ArabicWordLayout.h"
#include "util/arabic/TajweedColorizer.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

QImage render(const ArabicWordLayout &layout)
{
    // The box may start away from zero. Shifting by 40 minus its origin puts its corner at (40,
    // 40), leaving a margin for strokes that reach outside the box.
    const QRectF box = layout.boundingRect();
    QImage image(int(box.width()) + 80, int(box.height()) + 80, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and white is what the ink mask counts as empty.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(40 - box.x(), 40 - box.y()));
    return image;
}

// Where anything was drawn, whatever its colour.
QList<bool> ink(const QImage &image)
{
    QList<bool> mask;
    mask.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mask.append(image.pixel(x, y) != qRgb(255, 255, 255));
    }
    return mask;
}

// Looks for an exact colour. Smoothed edges are blends with white, so a hit needs a pixel the
// stroke covers fully; the large font size helps with that.
bool contains(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                return true;
        }
    }
    return false;
}

struct LayoutCase {
    const char *name;
    ArabicFont font;
    const char16_t *text;
    qreal width; // > 0 wraps
};

void PrintTo(const LayoutCase &c, std::ostream *out)
{
    *out << c.name;
}

class ColouredLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    // The registry is created once before the first case and deleted after the last, so the cases
    // share it and must not change it.
    static void SetUpTestSuite() { s_fonts = new FontRegistry(builtAssetPath(QStringLiteral("fonts"))); }
    static void TearDownTestSuite()
    {
        delete s_fonts;
        s_fonts = nullptr;
    }
    static FontRegistry *s_fonts;
};

FontRegistry *ColouredLayout::s_fonts = nullptr;

// Colour edges fall inside words; the coloured word must keep exactly the shapes of the
// plain one (joined forms, ligatures, mark places), only some of them in other colours.
TEST_P(ColouredLayout, KeepsTheShapesOfTheUncolouredText)
{
    const LayoutCase &c = GetParam();
    const QString family = s_fonts->family(c.font);
    // If the registry answers with the system's general family, the shapes drawn would say nothing
    // about the font of the case.
    ASSERT_NE(family, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()) << "no Arabic font installed";
    QFont font(family);
    font.setPixelSize(64);
    const QString text = QString::fromUtf16(c.text);

    QList<QTextLayout::FormatRange> colours;
    qsizetype offset = 0;
    for (const QString &word : text.split(QLatin1Char(' '))) {
        for (QTextLayout::FormatRange range : TajweedColorizer::layoutFormats(word)) {
            // Ranges count from the start of their word. In WrappedVerse the first two words have
            // 5 and 9 units, so the third starts at 6 + 10 = 16 and its range at 2 moves to 18.
            range.start += int(offset);
            colours.append(range);
        }
        // The added one is the space that split removed.
        offset += word.size() + 1;
    }
    // Without any colours both images would be the same drawing and the comparison would prove
    // nothing.
    ASSERT_FALSE(colours.isEmpty());

    const QImage plain = render(ArabicWordLayout(text, font, {}, c.width));
    const ArabicWordLayout colouredLayout(text, font, colours, c.width);
    const QImage coloured = render(colouredLayout);
    if (c.width > 0) {
        // Makes sure the wrapped case really wraps; on one line it would not test colours across
        // line breaks.
        EXPECT_GT(colouredLayout.lineCount(), 1);
    }
    EXPECT_TRUE(ink(plain) == ink(coloured));
    for (const QTextLayout::FormatRange &range : colours)
        EXPECT_TRUE(contains(coloured, range.format.foreground().color())) << range.start;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColouredLayout,
    ::testing::Values(
        // Ghunnah in the middle of a word, then one before a trailing mark.
        LayoutCase {"HafsGhunnahMidWord", ArabicFont::hafs,
                    u"\u0671\u0644\u06E1\u062C\u064E\u0646\u0651\u064E\u0629\u064E", 0},
        LayoutCase {"HafsGhunnahBeforeMark", ArabicFont::hafs, u"\u062B\u064F\u0645\u0651\u064E", 0},
        // Amiri stacks theh on meem: the ligature must survive the colour edge.
        LayoutCase {"AmiriStackedLigature", ArabicFont::amiri, u"\u062B\u064F\u0645\u0651\u064E", 0},
        LayoutCase {"IndoPakIkhfa", ArabicFont::noorehira,
                    u"\u0623\u064E\u0646\u0652\u0641\u064F\u0633\u064E\u0647\u064F\u0645\u0652", 0},
        LayoutCase {"WrappedVerse", ArabicFont::hafs,
                    u"\u0625\u0650\u0646\u0651\u064E \u0671\u0644\u0651\u064E\u0630\u0650\u064A\u0646\u064E "
                    u"\u064A\u064E\u0642\u06E1\u0637\u064E\u0639\u064F\u0648\u0646\u064E "
                    u"\u0623\u064E\u0646\u0641\u064F\u0633\u064E\u0647\u064F\u0645\u06E1 "
                    u"\u0671\u0644\u06E1\u062D\u064E\u0645\u0650\u064A\u062F\u064F",
                    260}),
    [](const ::testing::TestParamInfo<LayoutCase> &info) { return std::string(info.param.name); });

} // namespace
