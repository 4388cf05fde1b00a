#pragma once

#include "CliCommand.h"
#include "model/SuraAyah.h"

#include <optional>

// quran-cli verse S:A [--translation NAME]... [--json]: one verse with its translations.
class VerseCommand : public CliCommand
{
public:
    [[nodiscard]] QString name() const override { return QStringLiteral("verse"); }
    [[nodiscard]] QString synopsis() const override
    {
        return QStringLiteral("SURA:AYAH [--translation NAME]... [--json]");
    }
    [[nodiscard]] QString summary() const override { return QStringLiteral("one verse with its translations"); }
    [[nodiscard]] bool acceptsTranslations() const override { return true; }
    [[nodiscard]] QString checkRequest(const CliRequest &request) const override;
    int run(CliSession &session) override;

    // The verse "S:A" names, or nothing with the reason in hint.
    [[nodiscard]] static std::optional<SuraAyah> parseReference(const QString &text, QString *hint);
};
