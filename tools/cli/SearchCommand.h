#pragma once

#include "CliCommand.h"

// quran-cli search TEXT [--translation NAME]... [--json]: the full search, the suras and
// the verses found, each verse with its Arabic text and its translations.
class SearchCommand : public CliCommand
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("search"); }
    [[nodiscard]] QString synopsis() const override { return QStringLiteral("TEXT [--translation NAME]... [--json]"); }
    [[nodiscard]] QString summary() const override
    {
        return QStringLiteral("the suras and verses a full search finds, with their translations");
    }
    [[nodiscard]] bool acceptsTranslations() const override { return true; }
    [[nodiscard]] QString checkRequest(const CliRequest &request) const override;
    int run(CliSession &session) override;
};
