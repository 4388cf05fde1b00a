#include "repository/db/StoreConnections.h"

#include "repository/db/BaseRepository.h"

void StoreConnections::opened(const QString &path, BaseRepository *store)
{
    const std::lock_guard lock(m_mutex);
    m_open.emplace_back(path, store);
}

void StoreConnections::closed(BaseRepository *store)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_open, [store](const auto &entry) { return entry.second == store; });
}

int StoreConnections::closeOthers(const QString &path, const BaseRepository *except)
{
    // The lock is held while the connections close, so a store being destroyed on another
    // thread waits in closed() and is never closed half gone.
    const std::lock_guard lock(m_mutex);
    int count = 0;
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it->second != except && it->first == path) {
            it->second->dropConnection();
            it = m_open.erase(it);
            ++count;
        } else {
            ++it;
        }
    }
    return count;
}
