#pragma once

#include "platform/system/QmlSingleton.h"

#include <QCache>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ArabicWordLayout;
class QFont;

// Shaped Arabic words shared between the verse cards: words repeat across a sura (and
// ٱللَّهِ across every sura), so each is shaped once per font, size and colouring (plain,
// or tajweed in one palette's light or dark variant, see TajweedPalette). The
// composition root owns one and hands it to the views as the `WordShapes` singleton;
// its shapes hold font engines, so it goes before the application does. UI thread only.
class WordShapeCache : public QObject, public QmlSingleton<WordShapeCache>
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WordShapes)
    QML_SINGLETON

public:
    using Shape = std::shared_ptr<const ArabicWordLayout>;

    // Several thousand shapes are a few megabytes.
    static constexpr qsizetype kDefaultCapacity = 6000;

    explicit WordShapeCache(qsizetype capacity = kDefaultCapacity, QObject *parent = nullptr);
    ~WordShapeCache() override;

    // The shape of the word in the font, coloured by its tajweed rules in the colours of
    // the palette's variant for light or dark pages when asked: the one kept when there
    // is one, else shaped now and kept. Plain shapes are shared by every palette.
    [[nodiscard]] Shape shape(const QString &word, const QFont &font, bool tajweed, int palette, bool dark);
    // Words shaped (not found) since this cache was made; the frame benchmark reports it
    // to show the sharing at work.
    [[nodiscard]] qint64 shapedCount() const { return m_shaped; }

    // A shape made without a cache, for an item that was given none.
    [[nodiscard]] static Shape shapeUncached(const QString &word, const QFont &font, bool tajweed, int palette,
                                             bool dark);

private:
    QCache<QString, Shape> m_shapes;
    qint64 m_shaped = 0;
};
