#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantMap>

#include <optional>

class Translation;
class AnalyticsManager;
class Localization;
class Verse;

// Small text and list helpers several areas share, and the verse copy.
class Util
{
public:
    // The copied text of a verse: header, Arabic text, each translation as
    // (title, text) in the given order, then the share footer: the app page address when
    // there is one, and the tag.
    [[nodiscard]] static QString buildCopyText(int sura, int ayah, const QString &arabicText,
                                               const QList<QPair<QString, QString>> &translations,
                                               const QString &appPageUrl);
    // Puts the verse with its translations and the app page address on the clipboard and
    // reports "Ayah Copied" when given where to; false when there is no clipboard
    // (nothing is reported then).
    static bool copyText(const Verse &arabic, const QList<Translation> &translations, const QString &appPageUrl,
                         AnalyticsManager *analytics = nullptr);

    // The localised text of key, or fallback when there is no localisation or neither the
    // interface language nor English has the key.
    [[nodiscard]] static QString trWithDefault(const Localization *l10n, const QString &key, const QString &fallback);
    // The localised text of key, or fallback when the interface language (and English)
    // has no such entry: a reciter is named by the text of its timing database's name
    // where one is given, else by its catalogue name.
    [[nodiscard]] static QString trWithDefaultQariName(const Localization *l10n, const QString &key,
                                                       const QString &fallback);
    // The text without any of ( ) [ ] { }.
    [[nodiscard]] static QString removeBrackets(const QString &text);
    // The first 15 characters, or the whole text when shorter.
    [[nodiscard]] static QString prefix(const QString &text);
    // Keys and values as texts.
    [[nodiscard]] static QMap<QString, QString> toStringMap(const QVariantMap &map);
    // "yyyy-MM-dd HH:mm:ss" in the C locale, whatever the interface language.
    [[nodiscard]] static QString announcementDate(const QDateTime &time);
    // The time as "yyyy-MM-ddTHH:mm:ss.zzz", with "Z" for UTC.
    [[nodiscard]] static QString toUTCString(const QDateTime &time);

    template<typename T> [[nodiscard]] static std::optional<T> safeIndex(const QList<T> &list, qsizetype index)
    {
        if (index < 0 || index >= list.size())
            return std::nullopt;
        return list.at(index);
    }

    template<typename T, typename Test>
    [[nodiscard]] static std::optional<qsizetype> firstIndex(const QList<T> &list, Test test)
    {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (test(list.at(i)))
                return i;
        }
        return std::nullopt;
    }

    template<typename T, typename F> [[nodiscard]] static auto mapIndexed(const QList<T> &list, F f)
    {
        QList<std::invoke_result_t<F, qsizetype, const T &>> out;
        out.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            out.append(f(i, list.at(i)));
        return out;
    }
};
