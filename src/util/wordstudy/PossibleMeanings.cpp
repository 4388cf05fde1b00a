/*
 * Reduces English glosses of a word to their telling words and lists each distinct result once.
 * of() passes every gloss through meaning(), which strips some punctuation, splits at spaces and
 * drops the tokens that isStopWord() finds in one shared set. That set is built from the two
 * tables below on first use and not changed afterwards. isEnglish() is a separate test that the
 * other methods do not call, so a caller who wants English glosses only has to apply it first.
 */
#include "util/wordstudy/PossibleMeanings.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <string_view>

using namespace std::literals;

namespace {

// Entries must be lower case and a single word, because a token is lowered and then compared as a
// whole. Numbers and negations are listed as well, so "not one" loses both its words. Adding or
// removing an entry changes both the meanings shown and stopWordCount().
constexpr std::array kWords {
    u"a"sv,          u"about"sv,      u"above"sv,      u"across"sv,   u"after"sv,      u"afterwards"sv,
    u"again"sv,      u"against"sv,    u"all"sv,        u"almost"sv,   u"alone"sv,      u"along"sv,
    u"already"sv,    u"also"sv,       u"although"sv,   u"always"sv,   u"am"sv,         u"among"sv,
    u"amongst"sv,    u"amount"sv,     u"an"sv,         u"and"sv,      u"another"sv,    u"any"sv,
    u"anyhow"sv,     u"anyone"sv,     u"anything"sv,   u"anyway"sv,   u"anywhere"sv,   u"are"sv,
    u"around"sv,     u"as"sv,         u"at"sv,         u"back"sv,     u"be"sv,         u"became"sv,
    u"because"sv,    u"become"sv,     u"becomes"sv,    u"becoming"sv, u"been"sv,       u"before"sv,
    u"beforehand"sv, u"behind"sv,     u"being"sv,      u"below"sv,    u"beside"sv,     u"besides"sv,
    u"between"sv,    u"beyond"sv,     u"both"sv,       u"bottom"sv,   u"but"sv,        u"by"sv,
    u"ca"sv,         u"call"sv,       u"can"sv,        u"cannot"sv,   u"could"sv,      u"did"sv,
    u"do"sv,         u"does"sv,       u"doing"sv,      u"done"sv,     u"down"sv,       u"due"sv,
    u"during"sv,     u"each"sv,       u"eight"sv,      u"either"sv,   u"eleven"sv,     u"else"sv,
    u"elsewhere"sv,  u"empty"sv,      u"enough"sv,     u"even"sv,     u"ever"sv,       u"every"sv,
    u"everyone"sv,   u"everything"sv, u"everywhere"sv, u"except"sv,   u"few"sv,        u"fifteen"sv,
    u"fifty"sv,      u"first"sv,      u"five"sv,       u"for"sv,      u"former"sv,     u"formerly"sv,
    u"forty"sv,      u"four"sv,       u"from"sv,       u"front"sv,    u"full"sv,       u"further"sv,
    u"get"sv,        u"give"sv,       u"go"sv,         u"had"sv,      u"has"sv,        u"have"sv,
    u"he"sv,         u"hence"sv,      u"her"sv,        u"here"sv,     u"hereafter"sv,  u"hereby"sv,
    u"herein"sv,     u"hereupon"sv,   u"hers"sv,       u"herself"sv,  u"him"sv,        u"himself"sv,
    u"his"sv,        u"how"sv,        u"however"sv,    u"hundred"sv,  u"i"sv,          u"if"sv,
    u"in"sv,         u"indeed"sv,     u"into"sv,       u"is"sv,       u"it"sv,         u"its"sv,
    u"itself"sv,     u"just"sv,       u"keep"sv,       u"last"sv,     u"latter"sv,     u"latterly"sv,
    u"least"sv,      u"less"sv,       u"made"sv,       u"make"sv,     u"many"sv,       u"may"sv,
    u"me"sv,         u"meanwhile"sv,  u"might"sv,      u"mine"sv,     u"more"sv,       u"moreover"sv,
    u"most"sv,       u"mostly"sv,     u"move"sv,       u"much"sv,     u"must"sv,       u"my"sv,
    u"myself"sv,     u"name"sv,       u"namely"sv,     u"neither"sv,  u"never"sv,      u"nevertheless"sv,
    u"next"sv,       u"nine"sv,       u"no"sv,         u"nobody"sv,   u"none"sv,       u"noone"sv,
    u"nor"sv,        u"not"sv,        u"nothing"sv,    u"now"sv,      u"nowhere"sv,    u"of"sv,
    u"off"sv,        u"often"sv,      u"on"sv,         u"once"sv,     u"one"sv,        u"only"sv,
    u"onto"sv,       u"or"sv,         u"other"sv,      u"others"sv,   u"otherwise"sv,  u"our"sv,
    u"ours"sv,       u"ourselves"sv,  u"out"sv,        u"over"sv,     u"own"sv,        u"part"sv,
    u"per"sv,        u"perhaps"sv,    u"please"sv,     u"put"sv,      u"quite"sv,      u"rather"sv,
    u"re"sv,         u"really"sv,     u"regarding"sv,  u"same"sv,     u"say"sv,        u"see"sv,
    u"seem"sv,       u"seemed"sv,     u"seeming"sv,    u"seems"sv,    u"serious"sv,    u"several"sv,
    u"she"sv,        u"should"sv,     u"show"sv,       u"side"sv,     u"since"sv,      u"six"sv,
    u"sixty"sv,      u"so"sv,         u"some"sv,       u"somehow"sv,  u"someone"sv,    u"something"sv,
    u"sometime"sv,   u"sometimes"sv,  u"somewhere"sv,  u"still"sv,    u"such"sv,       u"take"sv,
    u"ten"sv,        u"than"sv,       u"that"sv,       u"the"sv,      u"their"sv,      u"them"sv,
    u"themselves"sv, u"then"sv,       u"thence"sv,     u"there"sv,    u"thereafter"sv, u"thereby"sv,
    u"therefore"sv,  u"therein"sv,    u"thereupon"sv,  u"these"sv,    u"they"sv,       u"third"sv,
    u"this"sv,       u"those"sv,      u"though"sv,     u"three"sv,    u"through"sv,    u"throughout"sv,
    u"thru"sv,       u"thus"sv,       u"to"sv,         u"together"sv, u"too"sv,        u"top"sv,
    u"toward"sv,     u"towards"sv,    u"twelve"sv,     u"twenty"sv,   u"two"sv,        u"under"sv,
    u"unless"sv,     u"until"sv,      u"up"sv,         u"upon"sv,     u"us"sv,         u"used"sv,
    u"using"sv,      u"various"sv,    u"very"sv,       u"via"sv,      u"was"sv,        u"we"sv,
    u"well"sv,       u"were"sv,       u"what"sv,       u"whatever"sv, u"when"sv,       u"whence"sv,
    u"whenever"sv,   u"where"sv,      u"whereafter"sv, u"whereas"sv,  u"whereby"sv,    u"wherein"sv,
    u"whereupon"sv,  u"wherever"sv,   u"whether"sv,    u"which"sv,    u"while"sv,      u"whither"sv,
    u"who"sv,        u"whoever"sv,    u"whole"sv,      u"whom"sv,     u"whose"sv,      u"why"sv,
    u"will"sv,       u"with"sv,       u"within"sv,     u"without"sv,  u"would"sv,      u"yet"sv,
    u"you"sv,        u"your"sv,       u"yours"sv,      u"yourself"sv, u"yourselves"sv,
};

// These match only a token that consists of the ending alone. Glosses are split at spaces, so
// "don't" stays one token, is not found here and is kept.
constexpr std::array kContractions {u"n't"sv, u"'d"sv, u"'ll"sv, u"'m"sv, u"'re"sv, u"'s"sv, u"'ve"sv};

// The set is filled once, on the first call, and C++ guarantees that this happens only once even
// when several threads arrive together. The reference stays valid for later calls, which makes
// each lookup a plain hash search.
const QSet<QString> &stopWords()
{
    static const QSet<QString> words = [] {
        QSet<QString> out;
        for (std::u16string_view word : kWords)
            out.insert(QString::fromUtf16(word.data(), qsizetype(word.size())));
        for (std::u16string_view word : kContractions) {
            const QString straight = QString::fromUtf16(word.data(), qsizetype(word.size()));
            out.insert(straight);
            // Each ending goes in with the straight apostrophe and with both curly ones, so the
            // seven endings make 21 entries and a gloss matches whichever apostrophe it was typed
            // with.
            for (const QChar apostrophe : {QChar(0x2018), QChar(0x2019)})
                out.insert(QString(straight).replace(QLatin1Char('\''), apostrophe));
        }
        return out;
    }();
    return words;
}

} // namespace

// At least one unaccented Latin letter is required, so an empty gloss, "12" or "?" is not English.
// An accented letter falls outside the allowed set, so "café" is refused because of its last
// letter.
bool PossibleMeanings::isEnglish(const QString &gloss)
{
    // Letters, digits, spaces and the punctuation glosses use; one letter of another
    // script makes the gloss foreign.
    static const QRegularExpression english(
        QStringLiteral("^[A-Za-z0-9\\s\\p{P}\\p{S}]*[A-Za-z][A-Za-z0-9\\s\\p{P}\\p{S}]*$"));
    return english.match(gloss).hasMatch();
}

bool PossibleMeanings::isStopWord(QStringView token)
{
    // The set is case-sensitive and holds lower case, so without lowering, "The" at the start of a
    // gloss would be missed.
    return stopWords().contains(token.toString().toLower());
}

qsizetype PossibleMeanings::stopWordCount()
{
    // Counts the distinct entries, including the three spellings of each contraction ending; a
    // word listed twice counts once.
    return stopWords().size();
}

// "(Of) the Lord," loses its brackets and comma, then "Of" and "the", and comes out as "lord". A
// gloss made of stop words only, such as "in the name", gives an empty text.
QString PossibleMeanings::meaning(const QString &gloss)
{
    QString cleaned = gloss;
    // This has to come before the split: "(the)" or "and," would not match the stop words with its
    // punctuation attached. Nothing is put in place of a removed character, so "[the]Lord" becomes
    // the single token "theLord" and is kept. Other marks, such as a full stop or hyphen, stay
    // part of their token.
    cleaned.removeIf([](QChar c) {
        return c == u'(' || c == u')' || c == u'"' || c == u'[' || c == u']' || c == u'?' || c == u',';
    });
    QStringList kept;
    for (const QString &token : cleaned.split(QLatin1Char(' '))) {
        if (!isStopWord(token))
            kept.append(token);
    }
    return kept.join(QLatin1Char(' ')).toLower();
}

QStringList PossibleMeanings::of(const QStringList &glosses)
{
    QStringList out;
    QSet<QString> seen;
    for (const QString &gloss : glosses) {
        QString text = meaning(gloss);
        // Meanings are compared after cleaning, so "The Lord" and "(of) Lord" both arrive as
        // "lord" and the second is skipped. The first occurrence sets the position, which keeps
        // the order of the glosses. An empty meaning is treated like any other and appears at most
        // once.
        if (!seen.contains(text)) {
            // The set takes its copy before the text is moved into the list; after the move its
            // content can no longer be relied on.
            seen.insert(text);
            out.append(std::move(text));
        }
    }
    return out;
}
