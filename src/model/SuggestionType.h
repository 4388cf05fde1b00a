/*
 * Gives each kind of search suggestion its text name, which SearchSuggestions puts into its map
 * form and its type text.
 */
#pragma once

#include <QString>

// What a search suggestion proposes; the order is the order of the member names the
// map form carries.
enum class SuggestionType { ALL, Sura, Page, Translation, Dictionary, QuranRootIndex, Word, Lemma, Root };

[[nodiscard]] inline QString suggestionTypeName(SuggestionType type)
{
    switch (type) {
    case SuggestionType::ALL:
        return QStringLiteral("ALL");
    case SuggestionType::Sura:
        return QStringLiteral("Sura");
    case SuggestionType::Page:
        return QStringLiteral("Page");
    case SuggestionType::Translation:
        return QStringLiteral("Translation");
    case SuggestionType::Dictionary:
        return QStringLiteral("Dictionary");
    case SuggestionType::QuranRootIndex:
        return QStringLiteral("QuranRootIndex");
    case SuggestionType::Word:
        return QStringLiteral("Word");
    case SuggestionType::Lemma:
        return QStringLiteral("Lemma");
    case SuggestionType::Root:
        return QStringLiteral("Root");
    }
    // Reached just by a value outside the enumerators, such as one cast from an int. The switch
    // has no default, so compilers can warn when a new enumerator lacks a case.
    return QStringLiteral("ALL");
}
