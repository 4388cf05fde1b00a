#include "provider/home/SuraTileMetrics.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace {
// What a line of text takes, rounded up as a text item lays it out, with a pixel to
// spare for the bearing of its last glyph.
double lineWidth(const QFontMetricsF &metrics, const QString &text)
{
    return std::ceil(metrics.horizontalAdvance(text)) + 1;
}

int roleOf(const QAbstractItemModel &model, const QByteArray &name)
{
    return model.roleNames().key(name, -1);
}
} // namespace

SuraTileMetrics::SuraTileMetrics(QObject *parent)
    : QObject(parent)
{
    measure();
}

void SuraTileMetrics::setModel(QAbstractItemModel *model)
{
    if (model == m_model)
        return;
    for (const auto &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    m_model = model;
    if (m_model) {
        // The names change with the interface language.
        m_modelConnections = {
            connect(m_model, &QAbstractItemModel::modelReset, this, &SuraTileMetrics::measure),
            connect(m_model, &QAbstractItemModel::dataChanged, this, &SuraTileMetrics::measure),
            connect(m_model, &QAbstractItemModel::rowsInserted, this, &SuraTileMetrics::measure),
            connect(m_model, &QAbstractItemModel::rowsRemoved, this, &SuraTileMetrics::measure),
        };
    }
    emit modelChanged();
    measure();
}

void SuraTileMetrics::setTextScale(double scale)
{
    if (scale == m_textScale || scale <= 0)
        return;
    m_textScale = scale;
    emit textScaleChanged();
    emit fontsChanged();
    measure();
}

void SuraTileMetrics::setArabicFamily(const QString &family)
{
    if (family == m_arabicFamily)
        return;
    m_arabicFamily = family;
    emit arabicFamilyChanged();
    emit fontsChanged();
    measure();
}

QFont SuraTileMetrics::scaledFont(double pixelSize) const
{
    QFont font = QGuiApplication::font();
    // Whole pixels, as a text item's font.pixelSize takes them.
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize * m_textScale)));
    return font;
}

QFont SuraTileMetrics::numberFont() const
{
    return scaledFont(13);
}

QFont SuraTileMetrics::nameFont() const
{
    QFont font = scaledFont(15);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont SuraTileMetrics::meaningFont() const
{
    return scaledFont(12);
}

QFont SuraTileMetrics::titleFont() const
{
    QFont font = scaledFont(22);
    if (!m_arabicFamily.isEmpty())
        font.setFamilies({m_arabicFamily});
    return font;
}

void SuraTileMetrics::measure()
{
    double widestRow = 0;
    if (m_model) {
        const int nameRole = roleOf(*m_model, "name");
        const int meaningRole = roleOf(*m_model, "transliteration");
        const int titleRole = roleOf(*m_model, "title");
        const QFontMetricsF names(nameFont());
        const QFontMetricsF meanings(meaningFont());
        const QFontMetricsF titles(titleFont());
        const double iconRoom = iconSize() + kIconGap;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            // Name and meaning share the room the row's own title leaves them. The name
            // stays on one line; a long meaning may take a second, so the grid keeps two
            // columns on middling windows rather than one of very wide tiles. Its longest
            // word still fits, and no line is fuller than three fifths of it.
            const QString meaning = index.data(meaningRole).toString();
            double longestWord = 0;
            for (const QString &word : meaning.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                longestWord = std::max(longestWord, lineWidth(meanings, word));
            const double meaningRoom = iconRoom + std::max(longestWord, 0.6 * lineWidth(meanings, meaning));
            const double text = std::max(lineWidth(names, index.data(nameRole).toString()), meaningRoom);
            widestRow = std::max(widestRow, text + lineWidth(titles, index.data(titleRole).toString()));
        }
    }
    const double width = kStartMargin + badgeSize() + kBadgeGap + widestRow + kTitleGap + kEndMargin;
    if (width == m_minimumWidth)
        return;
    m_minimumWidth = width;
    emit minimumWidthChanged();
}
