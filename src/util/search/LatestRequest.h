#pragma once

#include <QtGlobal>

// "The latest request wins": every request takes a ticket, and an answer is used only
// while its ticket is still the newest. Searches, suggestions and filters start a new
// request on every keystroke and never cancel the old ones, so without this an older,
// slower answer could land after the newer one and replace it.
class LatestRequest
{
public:
    // A ticket for a new request; every older ticket stops being current.
    quint64 next() { return ++m_current; }
    // Drops every request in flight without starting one.
    void invalidate() { ++m_current; }
    [[nodiscard]] bool isCurrent(quint64 ticket) const { return ticket == m_current; }
    // The newest ticket, for work that belongs to it without replacing it.
    [[nodiscard]] quint64 current() const { return m_current; }

private:
    quint64 m_current = 0;
};
