#pragma once

#include "model/QariItem.h"
#include "model/SuraAyah.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// A recitation asked for: a range of verses (both ends included), the reciters taking
// turns on every verse, and the repeats. A repeat count n plays n + 1 times; -1 repeats
// without end.
class AudioRequest
{
public:
    [[nodiscard]] AudioRequest copyWith(std::optional<SuraAyah> start = {}, std::optional<SuraAyah> end = {},
                                        std::optional<QList<QariItem>> qariItems = {},
                                        std::optional<int> repeatInfo = {},
                                        std::optional<int> rangeRepeatInfo = {}) const;

    // The first reciter, when there is one.
    [[nodiscard]] std::optional<QariItem> qari() const;
    [[nodiscard]] bool isWithInSameBounds(const AudioRequest &other) const
    {
        return start == other.start && end == other.end;
    }
    // "start", "end", "qari" (the reciters' text forms joined by ", "), "repeat_verse",
    // "repeat_selection": the parameters of the "Audio Played" event.
    [[nodiscard]] QVariantMap toMap() const;
    [[nodiscard]] QString toString() const;

    SuraAyah start;
    SuraAyah end;
    QList<QariItem> qariItems;
    int repeatInfo = 0;
    int rangeRepeatInfo = 0;
};
