#pragma once

// The QML modules of the core's layers. They are static plugins, which only an
// executable can import: every program that loads QML includes this once.
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quran_ModelPlugin)
Q_IMPORT_QML_PLUGIN(Quran_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Quran_UtilPlugin)
Q_IMPORT_QML_PLUGIN(Quran_AudioPlugin)
Q_IMPORT_QML_PLUGIN(Quran_CorePlugin)
