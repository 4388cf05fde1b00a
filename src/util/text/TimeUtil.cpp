/*
 * Reads the system clock as a count of seconds, without milliseconds.
 */
#include "util/text/TimeUtil.h"

#include <QDateTime>

qint64 TimeUtil::currentTimeInSecond()
{
    return QDateTime::currentSecsSinceEpoch();
}
