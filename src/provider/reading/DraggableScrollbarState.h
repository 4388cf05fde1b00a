#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The scrollbar over a long verse list: where the thumb sits, whether it is shown,
// and which item a drag of the thumb lands on. The view only feeds it scroll
// positions, the pointer over the track and drag deltas. The thumb keeps its place
// while hidden, so the reader can point at the track to bring it back and grab it there.
class DraggableScrollbarState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double barHeight READ barHeight WRITE setBarHeight NOTIFY barHeightChanged)
    Q_PROPERTY(double thumbHeight READ thumbHeight WRITE setThumbHeight NOTIFY thumbHeightChanged)
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged)
    Q_PROPERTY(int hideDelayMs READ hideDelayMs WRITE setHideDelayMs NOTIFY hideDelayMsChanged)
    Q_PROPERTY(double barOffset READ barOffset NOTIFY barOffsetChanged)
    Q_PROPERTY(double viewOffset READ viewOffset NOTIFY viewOffsetChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool thumbShown READ thumbShown NOTIFY thumbShownChanged)
    Q_PROPERTY(bool labelShown READ labelShown NOTIFY labelShownChanged)
    // The pointer rests over the thumb's track: the thumb shows and stays.
    Q_PROPERTY(bool trackHovered READ trackHovered WRITE setTrackHovered NOTIFY trackHoveredChanged)

public:
    static constexpr double kThumbHeight = 48;
    static constexpr int kHideDelayMs = 600;

    explicit DraggableScrollbarState(QObject *parent = nullptr);

    [[nodiscard]] double barHeight() const { return m_barHeight; }
    [[nodiscard]] double thumbHeight() const { return m_thumbHeight; }
    [[nodiscard]] int itemCount() const { return m_itemCount; }
    [[nodiscard]] int hideDelayMs() const { return m_hideTimer.interval(); }
    [[nodiscard]] double barOffset() const { return m_barOffset; }
    [[nodiscard]] double viewOffset() const { return m_viewOffset; }
    [[nodiscard]] bool dragging() const { return m_dragging; }
    [[nodiscard]] bool thumbShown() const { return m_thumbShown; }
    [[nodiscard]] bool labelShown() const { return m_labelShown; }
    [[nodiscard]] bool trackHovered() const { return m_trackHovered; }
    [[nodiscard]] double barRange() const { return m_barHeight - m_thumbHeight; }
    [[nodiscard]] double viewRange() const { return m_maxExtent - m_minExtent; }

    void setBarHeight(double height);
    void setThumbHeight(double height);
    void setItemCount(int count);
    void setHideDelayMs(int ms);
    void setTrackHovered(bool hovered);
    // A point of the track, y from the bar's top, lies on the thumb (shown or not).
    Q_INVOKABLE bool isOnThumb(double y) const;

    // A scroll update of the list by delta pixels, now at pixels within the extents.
    Q_INVOKABLE void onScroll(double delta, double pixels, double minExtent, double maxExtent);
    // The list's position as the view reads it; the delta is taken from the last one.
    Q_INVOKABLE void scrolledTo(double pixels, double minExtent, double maxExtent);
    // Where the list is before any scroll is seen, so the first delta is not the whole offset.
    Q_INVOKABLE void resetPosition(double pixels);
    Q_INVOKABLE void onOverscroll();
    Q_INVOKABLE void dragStart();
    // Moves the thumb by dy; returns the index of the item the list should jump to.
    Q_INVOKABLE int dragUpdate(double dy, double listPixels);
    Q_INVOKABLE void dragEnd();

Q_SIGNALS:
    void barHeightChanged();
    void thumbHeightChanged();
    void itemCountChanged();
    void hideDelayMsChanged();
    void barOffsetChanged();
    void viewOffsetChanged();
    void draggingChanged();
    void thumbShownChanged();
    void labelShownChanged();
    void trackHoveredChanged();

private:
    void setBarOffset(double offset);
    void setViewOffset(double offset);
    void setDragging(bool dragging);
    void setThumbShown(bool shown);
    void setLabelShown(bool shown);
    void showThumbAndRestartHideTimer();
    void hide();

    QTimer m_hideTimer;
    double m_barHeight = 0;
    double m_thumbHeight = kThumbHeight;
    int m_itemCount = 0;
    double m_minExtent = 0;
    double m_maxExtent = 0;
    double m_lastPixels = 0;
    double m_barOffset = 0;
    double m_viewOffset = 0;
    bool m_dragging = false;
    bool m_thumbShown = false;
    bool m_labelShown = false;
    bool m_trackHovered = false;
};
