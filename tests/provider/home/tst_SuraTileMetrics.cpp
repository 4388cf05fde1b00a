/*
 * Checks the smallest width at which a sura tile fits its texts. Rows go into a standard item
 * model that offers the role names the metrics look for, and the tests recompute the expected room
 * from the metrics' own fonts, sizes and gaps. That keeps the expectations independent of the
 * fonts installed. The width has to come from the widest single row and has to follow changes of
 * scale, names and model.
 */
#include "provider/home/SuraTileMetrics.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The numbers are local to this test; what ties them to the metrics is the role names given in
// SetUp, where MeaningRole goes by "transliteration".
enum Role { NameRole = Qt::UserRole + 1, MeaningRole, TitleRole };

// Tiles with the roles SuraListModel names; one row per {name, meaning, title}.
class SuraTileMetricsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setItemRoleNames({{NameRole, "name"}, {MeaningRole, "transliteration"}, {TitleRole, "title"}});
        metrics.setModel(&model);
    }

    void addRow(const QString &name, const QString &meaning, const QString &title)
    {
        // Filled before it is appended, so the row arrives complete in one insertion. The model
        // then owns the item.
        auto *item = new QStandardItem;
        item->setData(name, NameRole);
        item->setData(meaning, MeaningRole);
        item->setData(title, TitleRole);
        model.appendRow(item);
    }

    // The part of a tile that does not depend on its texts, and so the whole width when there are
    // no rows.
    [[nodiscard]] double fixedRoom() const
    {
        return SuraTileMetrics::kStartMargin + metrics.badgeSize() + SuraTileMetrics::kBadgeGap
            + SuraTileMetrics::kTitleGap + SuraTileMetrics::kEndMargin;
    }
    [[nodiscard]] static double advance(const QFont &font, const QString &text)
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }
    // What a row's texts take side by side: name or meaning, then the title.
    [[nodiscard]] double rowText(const QString &name, const QString &meaning, const QString &title) const
    {
        // The icon and its gap belong to the meaning's line alone, so a short meaning can still be
        // wider than a short name.
        return std::max(advance(metrics.nameFont(), name),
                        metrics.iconSize() + SuraTileMetrics::kIconGap + advance(metrics.meaningFont(), meaning))
            + advance(metrics.titleFont(), title);
    }

    // Declared before metrics, so it outlives the object that points to it.
    QStandardItemModel model;
    SuraTileMetrics metrics;
};

const QString kLongName = QStringLiteral("Al-Muddaththir Al-Muddaththir");
const QString kLongMeaning = QStringLiteral("The Rivalry in World Increase, at length");
const QString kLongTitle = QStringLiteral("الممتحنة الممتحنة الممتحنة");

// Each tile's name and meaning share the room its own title leaves them, so the widest
// row decides, not the widest name beside the widest title of another sura.
TEST_F(SuraTileMetricsTest, TheWidestRowDecides)
{
    // Each row is long in a different column, so whichever of them is widest, the other two must
    // fit as well.
    addRow(kLongName, QStringLiteral("x"), QStringLiteral("ب"));
    addRow(QStringLiteral("i"), kLongMeaning, QStringLiteral("ب"));
    addRow(QStringLiteral("i"), QStringLiteral("x"), kLongTitle);

    const double width = metrics.minimumWidth();
    EXPECT_GE(width, fixedRoom() + rowText(kLongName, QStringLiteral("x"), QStringLiteral("ب")));
    EXPECT_GE(width, fixedRoom() + rowText(QStringLiteral("i"), kLongMeaning, QStringLiteral("ب")));
    EXPECT_GE(width, fixedRoom() + rowText(QStringLiteral("i"), QStringLiteral("x"), kLongTitle));
    // Joins the longest meaning of one row to the longest title of another. No tile holds both, so
    // a width that reached this sum would have taken its maximum per column.
    const double mixed = fixedRoom() + metrics.iconSize() + SuraTileMetrics::kIconGap
        + advance(metrics.meaningFont(), kLongMeaning) + advance(metrics.titleFont(), kLongTitle);
    EXPECT_LT(width, mixed);
}

TEST_F(SuraTileMetricsTest, FollowsTheTextScaleTheFaceAndTheNames)
{
    addRow(QStringLiteral("Al-Baqarah"), QStringLiteral("The Cow"), QStringLiteral("البقرة"));
    QSignalSpy changed(&metrics, &SuraTileMetrics::minimumWidthChanged);
    const double atOne = metrics.minimumWidth();

    metrics.setTextScale(1.5);
    EXPECT_EQ(metrics.nameFont().pixelSize(), 22) << "whole pixels, as a text item takes them";
    EXPECT_EQ(metrics.nameFont().weight(), QFont::DemiBold);
    // The margins and gaps are constants and do not grow with the text, so the whole width grows
    // by less than the factor of 1.5.
    EXPECT_GT(metrics.minimumWidth(), atOne * 1.3);
    const double atOneAndAHalf = metrics.minimumWidth();

    // Another interface language renames the suras in place.
    model.item(0)->setData(kLongName, NameRole);
    EXPECT_GT(metrics.minimumWidth(), atOneAndAHalf);
    // One signal for the scale and one for the new name; reading the width adds none.
    EXPECT_EQ(changed.count(), 2);

    metrics.setArabicFamily(QStringLiteral("Some Arabic Face"));
    EXPECT_EQ(metrics.titleFont().families().value(0), QStringLiteral("Some Arabic Face"));

    metrics.setModel(nullptr);
    EXPECT_DOUBLE_EQ(metrics.minimumWidth(), fixedRoom()) << "no rows, only the margins and badge";
}

} // namespace
