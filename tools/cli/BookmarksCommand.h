#pragma once

#include "CliCommand.h"

// quran-cli bookmarks export FILE | import FILE [--json]: the reader's library (pins,
// collections, the "Last Read" list and the memorised verses) to and from a backup file of
// the app's own format.
// An import is merged as the app merges it, so importing a file twice adds nothing the
// second time; a file refused by the check writes nothing.
class BookmarksCommand : public CliCommand
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("bookmarks"); }
    [[nodiscard]] QString synopsis() const override { return QStringLiteral("export FILE | import FILE [--json]"); }
    [[nodiscard]] QString summary() const override
    {
        return QStringLiteral("writes the library to a backup file, or merges one into the profile's library");
    }
    [[nodiscard]] QString checkRequest(const CliRequest &request) const override;
    int run(CliSession &session) override;

private:
    static int exportTo(CliSession &session, const QString &path);
    static int importFrom(CliSession &session, const QString &path);
};
