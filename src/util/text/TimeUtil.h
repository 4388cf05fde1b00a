#pragma once

#include <QtGlobal>

class TimeUtil
{
public:
    // Whole seconds since 1970-01-01 UTC, truncated: the unit of stored bookmark times.
    [[nodiscard]] static qint64 currentTimeInSecond();
};
