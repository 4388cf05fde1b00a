#pragma once

#include "repository/db/BaseRepository.h"

// A store of shipped content (Arabic text, translations, glosses, corpus, topics, timings).
// Its file is copied from the assets when it is missing, when it is damaged (the probe, a
// row count of table(), fails) or when its stored version is below 1; a copy that is
// there with version 1 or more is used as it is, even if the assets now hold a newer one.
class BaseQuranDataRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    // Replaces the file at path with the shipped asset named databaseName(). The asset is
    // read before anything is written, so a missing asset leaves no file behind; the bytes
    // are written on a background thread, to a temporary name that is then renamed, so no
    // open can ever see a half-written file. Throws DatabaseError when it cannot.
    bool copyDataBaseFromAsset(const QString &path);

    // Removes the file at path with SQLite's companion files.
    static void deleteCorruptDatabase(const QString &path);

    // The shipped asset this store is copied from, in the environment's assets folder.
    [[nodiscard]] virtual QString assetPath() const;

protected:
    [[nodiscard]] std::unique_ptr<SqliteDatabase> initDatabase() override;

private:
    std::unique_ptr<SqliteDatabase> recopy(std::unique_ptr<SqliteDatabase> db, const QString &path);
};
