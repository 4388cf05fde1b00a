/*
 * Draws an image file as a flat shape in one colour. A change of source, colour or size makes
 * render() load the file again at device pixel size and tint it into m_image; paint() then only
 * copies that image to the item.
 */
#include "TintedIcon.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

TintedIcon::TintedIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    // Stored before render(), which reads it, and signalled last, so handlers see the new image.
    m_source = source;
    render();
    Q_EMIT sourceChanged();
}

void TintedIcon::setColor(const QColor &colour)
{
    if (m_color == colour)
        return;
    m_color = colour;
    render();
    Q_EMIT colorChanged();
}

void TintedIcon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move alone keeps the image; only a new size needs another load.
    if (newGeometry.size() != oldGeometry.size())
        render();
}

void TintedIcon::render()
{
    // Taken before m_image is cleared, so that readyChanged is emitted only when the final answer
    // differs.
    const bool wasReady = ready();
    m_image = {};
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Device pixels: a 24 by 24 item at ratio 2 loads 48 by 48. An empty size loads nothing.
    const QSize size = (boundingRect().size() * ratio).toSize();
    if (!m_source.isEmpty() && !size.isEmpty()) {
        // QImageReader wants a resource path, not a URL: qrc:/a.svg becomes :/a.svg.
        const QString path
            = m_source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + m_source.path() : m_source.toLocalFile();
        QImageReader reader(path);
        reader.setScaledSize(size);
        QImage image = reader.read();
        if (!image.isNull()) {
            image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tint(&image);
            // SourceIn keeps the alpha of the image and replaces its colour, so an image without
            // transparency becomes a solid rectangle.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(image.rect(), m_color);
            tint.end();
            image.setDevicePixelRatio(ratio);
            m_image = image;
        }
    }
    if (wasReady != ready())
        Q_EMIT readyChanged();
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    if (!m_image.isNull())
        painter->drawImage(boundingRect(), m_image);
}
