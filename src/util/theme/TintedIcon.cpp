/*
 * Each change of source, colour or size starts a new render: a worker thread decodes and tints the
 * file, a continuation brings the image back to the item's thread, and paint() just draws what is
 * stored. Until then the previous image stays visible.
 */
#include "util/theme/TintedIcon.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

TintedIcon::TintedIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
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
    if (newGeometry.size() != oldGeometry.size())
        render();
}

void TintedIcon::render()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size = (boundingRect().size() * ratio).toSize();
    // Counted up before the early return too, so clearing the source also discards a render still
    // running.
    const quint64 generation = ++m_generation;
    if (m_source.isEmpty() || size.isEmpty()) {
        setImage({});
        return;
    }
    const QString path
        = m_source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + m_source.path() : m_source.toLocalFile();
    // The worker gets copies only and never touches the item, which may change or be destroyed
    // meanwhile.
    const QColor colour = m_color;
    // Decoding the first icon loads the image plugin; none of it belongs on the UI thread.
    QtConcurrent::run([path, size, colour, ratio] {
        QImageReader reader(path);
        reader.setScaledSize(size);
        QImage image = reader.read();
        if (image.isNull())
            return image;
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter tint(&image);
        // SourceIn keeps the icon's alpha and replaces its colour, so a half-covered edge pixel
        // stays half covered and edges remain smooth.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), colour);
        tint.end();
        image.setDevicePixelRatio(ratio);
        return image;
    }).then(this, [this, generation](const QImage &image) {
        // Renders may finish out of order; a result older than the latest request is dropped.
        if (generation == m_generation)
            setImage(image);
    });
}

void TintedIcon::setImage(const QImage &image)
{
    const bool wasReady = ready();
    m_image = image;
    if (wasReady != ready())
        Q_EMIT readyChanged();
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    if (!m_image.isNull())
        painter->drawImage(boundingRect(), m_image);
}
