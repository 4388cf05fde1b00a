#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ArabicWordLayout;

// One Arabic word drawn with its segments in their colours, shaped whole so that the
// letters keep their joins across a colour's edge, and told where a tap lands. The
// segments are {start, length, color} maps over the text (a segment without characters
// draws nothing and is never hit).
class SegmentedWordItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit SegmentedWordItem(QQuickItem *parent = nullptr);
    ~SegmentedWordItem() override;

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QVariantList segments() const { return m_segments; }
    void setSegments(const QVariantList &segments);
    [[nodiscard]] QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString &family);
    [[nodiscard]] qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    [[nodiscard]] QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &colour);

    // The index of the segment under the point (item coordinates), or -1.
    Q_INVOKABLE int segmentAt(qreal x, qreal y) const;
    // The box of a segment in item coordinates; empty when it has no characters.
    Q_INVOKABLE QRectF segmentRect(int index) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void segmentsChanged();
    void fontChanged();
    void textColorChanged();

private:
    void relayout();
    // Where the text is drawn: centred in the item.
    [[nodiscard]] QPointF origin() const;

    QString m_text;
    QVariantList m_segments;
    QString m_fontFamily;
    qreal m_fontSize = 40;
    QColor m_textColor {Qt::black};
    std::unique_ptr<ArabicWordLayout> m_layout;
};
