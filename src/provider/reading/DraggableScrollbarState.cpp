/*
 * Turns list scrolling into thumb movement and thumb drags into list positions, scaling between
 * the two by the ratio of barRange to viewRange. Scroll reports come in through scrolledTo or
 * onScroll, which also store the extents that a later drag works with. From dragStart to dragEnd
 * the dragging flag shuts scroll reports out, so the two directions cannot feed each other. One
 * single-shot timer hides thumb and label, and it is held off while the pointer is on the track or
 * a drag runs.
 */
#include "provider/reading/DraggableScrollbarState.h"

#include <algorithm>
#include <cmath>

DraggableScrollbarState::DraggableScrollbarState(QObject *parent)
    : QObject(parent)
{
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideDelayMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &DraggableScrollbarState::hide);
}

void DraggableScrollbarState::setBarHeight(double height)
{
    if (height == m_barHeight)
        return;
    m_barHeight = height;
    emit barHeightChanged();
}

void DraggableScrollbarState::setThumbHeight(double height)
{
    if (height == m_thumbHeight)
        return;
    m_thumbHeight = height;
    emit thumbHeightChanged();
}

void DraggableScrollbarState::setItemCount(int count)
{
    if (count == m_itemCount)
        return;
    m_itemCount = count;
    emit itemCountChanged();
}

void DraggableScrollbarState::setHideDelayMs(int ms)
{
    // The timer is the one place the delay is kept, so getter and setter both go through it.
    if (ms == m_hideTimer.interval())
        return;
    m_hideTimer.setInterval(ms);
    emit hideDelayMsChanged();
}

void DraggableScrollbarState::setTrackHovered(bool hovered)
{
    if (hovered == m_trackHovered)
        return;
    m_trackHovered = hovered;
    emit trackHoveredChanged();
    if (hovered) {
        setThumbShown(true);
        // A countdown begun by an earlier scroll would otherwise hide the thumb under the pointer.
        m_hideTimer.stop();
    } else if (!m_dragging) {
        m_hideTimer.start();
    }
}

bool DraggableScrollbarState::isOnThumb(double y) const
{
    // A bar no taller than the thumb leaves nothing to drag, so no point counts as a hit. Both
    // edges of the thumb belong to it.
    return barRange() > 0 && y >= m_barOffset && y <= m_barOffset + m_thumbHeight;
}

void DraggableScrollbarState::onScroll(double delta, double pixels, double minExtent, double maxExtent)
{
    Q_UNUSED(pixels)
    // The reader holds the thumb: the list follows it, not the other way round.
    if (m_dragging)
        return;
    // Kept for dragUpdate, which is given no extents of its own.
    m_minExtent = minExtent;
    m_maxExtent = maxExtent;
    const double bar = barRange();
    const double view = viewRange();
    if (bar > 0 && view > 0) {
        double offset = m_barOffset;
        // A list whose top extent lies above zero starts with the thumb that far down.
        if (offset == 0)
            offset = bar * std::abs(minExtent) / view;
        // With a bar range of 352 and a view range of 3520, a delta of 100 moves the thumb by 10.
        setBarOffset(std::clamp(offset + delta * bar / view, 0.0, bar));
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    setViewOffset(std::clamp(m_viewOffset + delta, minExtent, std::max(minExtent, maxExtent)));
    showThumbAndRestartHideTimer();
}

void DraggableScrollbarState::scrolledTo(double pixels, double minExtent, double maxExtent)
{
    const double delta = pixels - m_lastPixels;
    // Stored even while a drag makes onScroll ignore the delta, so the first scroll after the drag
    // counts only its own movement.
    m_lastPixels = pixels;
    if (delta != 0)
        onScroll(delta, pixels, minExtent, maxExtent);
}

void DraggableScrollbarState::resetPosition(double pixels)
{
    m_lastPixels = pixels;
}

void DraggableScrollbarState::onOverscroll()
{
    if (m_dragging)
        return;
    showThumbAndRestartHideTimer();
}

void DraggableScrollbarState::dragStart()
{
    // Set before the list starts to follow the thumb, so the scroll reports that causes are
    // already ignored.
    setDragging(true);
    // A hidden thumb grabbed at its place shows at once.
    setThumbShown(true);
    setLabelShown(true);
    m_hideTimer.stop();
}

int DraggableScrollbarState::dragUpdate(double dy, double listPixels)
{
    setThumbShown(true);
    const double bar = barRange();
    // Also keeps the divisions by bar below from dividing by zero.
    if (bar <= 0 || m_itemCount <= 0)
        return 0;
    setBarOffset(std::clamp(m_barOffset + dy, 0.0, bar));
    const double view = viewRange();
    // Starts from the list's position as passed in, not from the stored offset. With ranges of 352
    // and 3520, a dy of 10 asks for 100 pixels further.
    setViewOffset(std::clamp(listPixels + dy * view / bar, m_minExtent, std::max(m_minExtent, m_maxExtent)));
    // With a range of 352 and 200 items, a thumb at 88 gives item 50. At the very bottom the
    // formula gives 200, which the clamp brings back to 199.
    const int index = static_cast<int>(std::floor(m_barOffset / bar * m_itemCount));
    return std::clamp(index, 0, m_itemCount - 1);
}

void DraggableScrollbarState::dragEnd()
{
    // With the pointer still on the track the countdown waits for setTrackHovered(false), which
    // starts it once the drag is over.
    if (!m_trackHovered)
        m_hideTimer.start();
    setDragging(false);
}

void DraggableScrollbarState::setBarOffset(double offset)
{
    if (offset == m_barOffset)
        return;
    m_barOffset = offset;
    emit barOffsetChanged();
}

void DraggableScrollbarState::setViewOffset(double offset)
{
    if (offset == m_viewOffset)
        return;
    m_viewOffset = offset;
    emit viewOffsetChanged();
}

void DraggableScrollbarState::setDragging(bool dragging)
{
    if (dragging == m_dragging)
        return;
    m_dragging = dragging;
    emit draggingChanged();
}

void DraggableScrollbarState::setThumbShown(bool shown)
{
    if (shown == m_thumbShown)
        return;
    m_thumbShown = shown;
    emit thumbShownChanged();
}

void DraggableScrollbarState::setLabelShown(bool shown)
{
    if (shown == m_labelShown)
        return;
    m_labelShown = shown;
    emit labelShownChanged();
}

void DraggableScrollbarState::showThumbAndRestartHideTimer()
{
    setThumbShown(true);
    // Under the pointer it stays until the pointer leaves.
    if (!m_trackHovered)
        m_hideTimer.start();
}

void DraggableScrollbarState::hide()
{
    setThumbShown(false);
    // The label is taken down here and not in dragEnd, so it stays readable for the hide delay
    // after a drag.
    setLabelShown(false);
}
