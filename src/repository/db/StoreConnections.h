#pragma once

#include <QString>

#include <mutex>
#include <utility>
#include <vector>

class BaseRepository;

// The stores of one run that hold a connection, by the file it reads. Two stores can read
// one file (a store replaced while its last reads still run, the same translation chosen
// twice), and a store that repairs its file must leave none of them on the old one: on
// POSIX they would go on reading the damaged file it moved aside, and on Windows a file
// that is open cannot be renamed at all. A store whose connection is closed here opens
// the file again on its next use.
//
// Stores are used on the database thread, but the last owner of one may drop it on
// another thread, so the list is locked.
class StoreConnections
{
public:
    StoreConnections() = default;

    StoreConnections(const StoreConnections &) = delete;
    StoreConnections &operator=(const StoreConnections &) = delete;

    void opened(const QString &path, BaseRepository *store);
    void closed(BaseRepository *store);
    // Closes the connection of every store but except that reads path; returns how many.
    int closeOthers(const QString &path, const BaseRepository *except);

private:
    std::mutex m_mutex;
    std::vector<std::pair<QString, BaseRepository *>> m_open;
};
