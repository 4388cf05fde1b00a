#pragma once

#include <QString>
#include <QStringList>

// What the command line asked of one command: the words after the command's name and
// the options every command shares. A command refuses the options it has no use for.
struct CliRequest {
    QStringList arguments;
    // --profile, empty for the reader's own (QURAN_PROFILE_DIR, else the platform's).
    QString profileDir;
    bool json = false;
    // --translation, in the order given: these instead of the profile's selection.
    QStringList translations;
};
