/*
 * Defines the log categories under a common "quran." prefix, so one Qt filter rule such as
 * "quran.*.debug=false" covers them together, while "quran.net.debug=true" addresses just one.
 */
#include "platform/system/LogCategories.h"

Q_LOGGING_CATEGORY(lcApp, "quran.app")
Q_LOGGING_CATEGORY(lcFiles, "quran.files")
Q_LOGGING_CATEGORY(lcPrefs, "quran.prefs")
Q_LOGGING_CATEGORY(lcL10n, "quran.l10n")
Q_LOGGING_CATEGORY(lcDb, "quran.db")
Q_LOGGING_CATEGORY(lcContent, "quran.content")
Q_LOGGING_CATEGORY(lcAnalytics, "quran.analytics")
Q_LOGGING_CATEGORY(lcNet, "quran.net")
Q_LOGGING_CATEGORY(lcDownload, "quran.download")
Q_LOGGING_CATEGORY(lcFonts, "quran.fonts")
Q_LOGGING_CATEGORY(lcAudio, "quran.audio")
Q_LOGGING_CATEGORY(lcMedia, "quran.media")
