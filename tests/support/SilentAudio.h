#pragma once

#include "audio/player/MediaAudioPlayer.h"

#include <QtGlobal>

// Before the first media object: the GStreamer backend, playing to its clock-synced fake
// sink whatever the machine has, so a run is silent and the same on a desktop with a
// sound server as on CI without one (a test's environment may still choose otherwise).
inline void useSilentMediaBackend()
{
    MediaAudioPlayer::selectBackend();
    if (!qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,pipewiresink:NONE,jackaudiosink:NONE,oss4sink:NONE,osssink:NONE,alsasink:NONE");
}
