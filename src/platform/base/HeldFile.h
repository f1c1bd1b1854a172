#pragma once

#include "FileStamp.h"
#include "Status.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <sqlite3.h>

namespace qb {

// The database file a data control's connection holds open, and what the control knows of it.
// That need not be the file the path names now: another program may put another file in its
// place, or point a link on the path at another file. The state of the file that the rows were
// read in is taken inside the read's transaction, under the file's lock; damage is remembered
// against the state of the file it was found in.
class HeldFile {
public:
    // Inside a transaction that holds the file's lock: the state it sees becomes the one
    // known. Fails as FileReplaced where the path no longer names the file the connection
    // holds; nothing is known then.
    [[nodiscard]] Status take(sqlite3* db, const QString& path);
    // After the control's own commit, which leaves SQLite's data version as it was: the file's
    // stamp again, none where the path no longer names it. Another connection's commit
    // meanwhile still shows in the data version.
    void restamp(sqlite3* db, const QString& path);
    // Nothing known: the file counts as changed until the next take.
    void forget();
    // Whether the file under the path may stand otherwise than in the state known: another
    // connection committed to it, a program wrote it past the engine or changed its
    // permissions, or the path names another file.
    bool changed(sqlite3* db, const QString& path) const;
    // Tells apart the files taken: one more each time a take finds another file (device and
    // inode) than the one taken before, however that one was written meanwhile; 0 before the
    // first.
    std::uint64_t fileSerial() const { return m_serial; }

    // The fault of the damage found in the file under the path, while it stands as it was
    // found; success otherwise.
    [[nodiscard]] Status knownDamage(const QString& path) const;
    // A transaction of the connection ends in `failure`: damage is remembered with the state of
    // the file it was found in, while the transaction still holds the file's lock.
    void transactionFailed(sqlite3* db, const QString& path, const Status& failure);

private:
    std::optional<FileStamp> m_stamp;
    sqlite3_int64 m_dataVersion = 0;
    FileStamp m_takenFile; // the file of the last take, in the state it was taken in
    std::uint64_t m_serial = 0;
    Status m_damage = Status::success();
    QString m_damagePath;
    FileStamp m_damageStamp;
};

// The length of the file the connection holds, from the open file itself.
[[nodiscard]] Status heldFileBytes(sqlite3* db, qint64& bytes);

} // namespace qb
