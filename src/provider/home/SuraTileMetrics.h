#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The measures of a sura tile of the home grid (SurahListItem) at a text scale: the
// fonts of its number, name, meaning and Arabic title, and the narrowest tile that
// shows every row of its model whole. The grid takes as many columns as tiles of that
// width fit, so no name is cut whatever the window's width, the text scale or the
// interface language.
class SuraTileMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Rows with the roles "name", "transliteration" (the meaning) and "title" (the
    // Arabic name), as SuraListModel gives them; its changes are measured again.
    Q_PROPERTY(QAbstractItemModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(double textScale READ textScale WRITE setTextScale NOTIFY textScaleChanged)
    // The face of the Arabic titles (the reader's Arabic font); empty for the default.
    Q_PROPERTY(QString arabicFamily READ arabicFamily WRITE setArabicFamily NOTIFY arabicFamilyChanged)
    Q_PROPERTY(QFont numberFont READ numberFont NOTIFY fontsChanged)
    Q_PROPERTY(QFont nameFont READ nameFont NOTIFY fontsChanged)
    Q_PROPERTY(QFont meaningFont READ meaningFont NOTIFY fontsChanged)
    Q_PROPERTY(QFont titleFont READ titleFont NOTIFY fontsChanged)
    // The side of the number's diamond and of the revelation icon.
    Q_PROPERTY(double badgeSize READ badgeSize NOTIFY fontsChanged)
    Q_PROPERTY(double iconSize READ iconSize NOTIFY fontsChanged)
    // The narrowest tile (its content, without the grid's gap) that shows every row whole.
    Q_PROPERTY(double minimumWidth READ minimumWidth NOTIFY minimumWidthChanged)
    // The margins and gaps of the row, as the tile lays it out.
    Q_PROPERTY(double startMargin READ startMargin CONSTANT)
    Q_PROPERTY(double badgeGap READ badgeGap CONSTANT)
    Q_PROPERTY(double titleGap READ titleGap CONSTANT)
    Q_PROPERTY(double endMargin READ endMargin CONSTANT)
    Q_PROPERTY(double iconGap READ iconGap CONSTANT)

public:
    // The tile's row, from its start: margin, number badge, gap, name over meaning, gap,
    // Arabic title, margin. The meaning follows the revelation icon and its gap.
    static constexpr double kStartMargin = 12;
    static constexpr double kBadgeGap = 16;
    static constexpr double kTitleGap = 8;
    static constexpr double kEndMargin = 16;
    static constexpr double kIconGap = 6;

    explicit SuraTileMetrics(QObject *parent = nullptr);

    [[nodiscard]] QAbstractItemModel *model() const { return m_model; }
    void setModel(QAbstractItemModel *model);
    [[nodiscard]] double textScale() const { return m_textScale; }
    void setTextScale(double scale);
    [[nodiscard]] QString arabicFamily() const { return m_arabicFamily; }
    void setArabicFamily(const QString &family);

    [[nodiscard]] QFont numberFont() const;
    [[nodiscard]] QFont nameFont() const;
    [[nodiscard]] QFont meaningFont() const;
    [[nodiscard]] QFont titleFont() const;
    [[nodiscard]] double badgeSize() const { return 36 * m_textScale; }
    [[nodiscard]] double iconSize() const { return 14 * m_textScale; }
    [[nodiscard]] double minimumWidth() const { return m_minimumWidth; }
    [[nodiscard]] static double startMargin() { return kStartMargin; }
    [[nodiscard]] static double badgeGap() { return kBadgeGap; }
    [[nodiscard]] static double titleGap() { return kTitleGap; }
    [[nodiscard]] static double endMargin() { return kEndMargin; }
    [[nodiscard]] static double iconGap() { return kIconGap; }

Q_SIGNALS:
    void modelChanged();
    void textScaleChanged();
    void arabicFamilyChanged();
    void fontsChanged();
    void minimumWidthChanged();

private:
    [[nodiscard]] QFont scaledFont(double pixelSize) const;
    void measure();

    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    double m_textScale = 1;
    QString m_arabicFamily;
    double m_minimumWidth = 0;
};
