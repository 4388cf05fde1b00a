#pragma once

#include "CliCommand.h"

// quran-cli suggest TEXT [--json]: what the search bar offers for TEXT, in its order.
class SuggestCommand : public CliCommand
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("suggest"); }
    [[nodiscard]] QString synopsis() const override { return QStringLiteral("TEXT [--json]"); }
    [[nodiscard]] QString summary() const override
    {
        return QStringLiteral("the suggestions the search bar offers for TEXT (type<TAB>text per line)");
    }
    [[nodiscard]] QString checkRequest(const CliRequest &request) const override;
    int run(CliSession &session) override;
};
