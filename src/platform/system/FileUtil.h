#pragma once

#include <QString>

#include <optional>

class PreferenceStore;

// File helpers that hold no state; the directories of a run are AppPaths.
class FileUtil
{
public:
    // The reader's own audio directory, when one is set.
    [[nodiscard]] static std::optional<QString> customAudioDir(const PreferenceStore &prefs);

    // Returns false (and logs) when the directory does not exist and cannot be made.
    static bool createDirIfNotExists(const QString &path);

    // Moves from over to, replacing what is there: at once where the system can (a reader
    // of `to` sees the old file or the new one, never none), else by removing the old one
    // first. Returns the reason on failure, or nullopt.
    static std::optional<QString> replaceFile(const QString &from, const QString &to);
};
