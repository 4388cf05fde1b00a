#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One of the app's single-colour icons drawn in a theme colour. The icons are drawn in
// black; the item renders the file at its own size and paints the colour through the
// icon's shape, which needs no shader and so works on the software scene graph too.
// The file is decoded off the UI thread; the icon appears when it is ready.
class TintedIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit TintedIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &colour);
    // The file was read and drawn at the current size.
    [[nodiscard]] bool ready() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void readyChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void render();
    void setImage(const QImage &image);

    QUrl m_source;
    QColor m_color {Qt::black};
    QImage m_image; // the tinted icon at the item's pixel size
    quint64 m_generation = 0;
};
