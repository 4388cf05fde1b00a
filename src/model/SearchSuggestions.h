#pragma once

#include "model/SuggestionType.h"

#include <QString>
#include <QVariantMap>

// One proposal while the reader types: the value acted on (a query, a sura or page
// number, a word, lemma or root), what kind it is and the line shown. An Arabic verse
// proposed by its text also carries its place, so the line can say where it is.
class SearchSuggestions
{
public:
    enum class Icon { Search, Open };

    SearchSuggestions() = default;
    SearchSuggestions(QString suggestion, SuggestionType type, QString displayText, int sura = 0, int ayah = 0)
        : suggestion(std::move(suggestion))
        , type(type)
        , displayText(std::move(displayText))
        , sura(sura)
        , ayah(ayah)
    { }

    // An arrow for what opens a screen directly, a magnifying glass for what searches.
    [[nodiscard]] Icon icon() const
    {
        return type == SuggestionType::Sura || type == SuggestionType::Dictionary
                || type == SuggestionType::QuranRootIndex
            ? Icon::Open
            : Icon::Search;
    }
    // "SuggestionType." and the member name.
    [[nodiscard]] QString typeText() const { return QStringLiteral("SuggestionType.") + suggestionTypeName(type); }
    // The keys "suggestion", "type" (the member name) and "displayText".
    [[nodiscard]] QVariantMap toMap() const
    {
        return {{QStringLiteral("suggestion"), suggestion},
                {QStringLiteral("type"), suggestionTypeName(type)},
                {QStringLiteral("displayText"), displayText}};
    }

    friend bool operator==(const SearchSuggestions &, const SearchSuggestions &) = default;

    QString suggestion;
    SuggestionType type = SuggestionType::ALL;
    QString displayText;
    int sura = 0;
    int ayah = 0;
};
