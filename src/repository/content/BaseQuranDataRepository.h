#pragma once

#include "repository/db/BaseRepository.h"

// A store of shipped content (Arabic text, translations, glosses, corpus, topics, timings).
// Its file is copied from the assets when it is missing or when its stored version is
// below 1; a copy that is there with version 1 or more is used as it is, even if the
// assets now hold a newer one.
//
// A damaged file is repaired: one that is not a regular file at all (a directory, a
// named pipe, a link to nothing), one that PRAGMA quick_check or the probe of table()
// finds damaged as it is opened, and one a query later finds corrupt or not a database.
// It is moved aside (never deleted) and the asset copied in its place; a store the
// assets do not hold (a downloaded translation) cannot be restored and fails with an
// error that says it must be downloaded again. A store repairs its file at most once in
// its life, so a shipped copy that is itself damaged ends in an error, not in a loop.
class BaseQuranDataRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    // Replaces the file at path with the shipped asset named databaseName(). The asset is
    // read before anything is written, so a missing asset leaves no file behind; the bytes
    // are written on a background thread, to a temporary name that is then renamed, so no
    // open can ever see a half-written file. Throws DatabaseError when it cannot.
    bool copyDataBaseFromAsset(const QString &path);

    // The shipped asset this store is copied from, in the environment's assets folder.
    [[nodiscard]] virtual QString assetPath() const;
    // Whether the assets hold the store's file, so that a damaged copy can be restored.
    [[nodiscard]] bool isShipped() const;

protected:
    [[nodiscard]] std::unique_ptr<SqliteDatabase> initDatabase() override;
    bool repairDamage(const DatabaseError &damage) override;

private:
    // Opens the file at path and checks it; copied says it was just copied from the
    // assets (and becomes true when a low version makes it so). Returns nullptr with
    // damage saying what is wrong when the file is damaged; throws DatabaseError on any
    // other failure.
    [[nodiscard]] std::unique_ptr<SqliteDatabase> openChecked(const QString &path, bool &copied, QString &damage);
    // Moves the damaged file at path aside, once every other connection to it is closed,
    // and copies the asset in its place. Throws DatabaseError when either cannot be done,
    // and for a store that is not shipped once its file is aside.
    void replaceDamaged(const QString &path, const QString &damage);
    // A repair goes to the log at warning level and to the store's file log.
    void logRepair(const QString &message) const;

    bool m_repaired = false;
    // The file at the path was copied from the assets by a repair after a query; the next
    // open takes it as such.
    bool m_freshCopy = false;
};
