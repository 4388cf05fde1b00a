#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringView>

#include <span>

// One translation the file host offers. Ids are part of the download address and of
// users' catalogue copies, so they are fixed here and never derived from list order:
// add new works at the end with the next free id.
struct TranslationWork {
    enum class Source { QuranJson, QuranPackage };

    int id;
    QStringView fileName; // database name without ".db"; also the selection key
    QStringView language; // ISO 639-1 code
    QStringView languageWord;
    QStringView translator;
    Source source;
    QStringView sourceTable; // quran-json file or `quran` package table
    QStringView sourceKey; // verse key in quran-json
    // Full-text tokenizer: unicode61 folds case and accents for Latin and Cyrillic
    // (and splits Chinese at punctuation); the default tokenizer keeps words of scripts
    // with combining vowel signs (Bengali, Devanagari, Urdu) whole, which unicode61 breaks.
    const char *tokenizer;
    bool zipped;

    static constexpr int kShippedId = 1; // en_sahih ships in the assets as well
    static std::span<const TranslationWork> all();

    [[nodiscard]] QString name() const
    {
        return languageWord.toString() + QStringLiteral(" - ") + translator.toString();
    }
    [[nodiscard]] QString databaseFileName() const { return fileName.toString() + QStringLiteral(".db"); }
    [[nodiscard]] QJsonObject catalogueEntry(const QString &lastModified) const;
};
