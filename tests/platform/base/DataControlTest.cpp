#include "DataControl.h"
#include "DatabaseDamage.h"
#include "FileBytes.h"
#include "FileStamp.h"
#include "NameCompare.h"
#include "OtherConnection.h"
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using qb::DataControl;
using qb::FieldValue;
using qb::NameMatch;
using qb::testing::fileBytes;
using qb::testing::OtherConnection;

namespace {

std::string str(const QString& text) {
    return text.toStdString();
}

void openOn(DataControl& data, const TestDatabase& db, const QString& table = "Chemicals") {
    data.setDatabaseName(db.path());
    data.setRecordSource(table);
    const qb::Status refreshed = data.Refresh();
    ASSERT_TRUE(refreshed.ok()) << str(refreshed.errorText());
}

// Opens the table and makes the row of the name current.
void findOn(DataControl& data, const TestDatabase& db, const QString& name, NameMatch match) {
    openOn(data, db);
    bool found = false;
    ASSERT_TRUE(data.findName(name, match, found).ok());
    ASSERT_TRUE(found) << str(name);
}

QString nameOf(const DataControl& data) {
    FieldValue value;
    EXPECT_TRUE(data.field(0, value).ok());
    return value.text;
}

void addRow(DataControl& data, const QString& name, double w) {
    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", name).ok());
    ASSERT_TRUE(data.setField("W", w).ok());
    const qb::Status updated = data.Update();
    ASSERT_TRUE(updated.ok()) << str(updated.errorText());
}

} // namespace

TEST(DataControl, ReadsTheTableInRowidOrderByPositionAndByName) {
    TestDatabase db(kChemicalsFixture);
    db.exec("DELETE FROM Chemicals WHERE ChemName = 'Benzene';"
            "INSERT INTO Chemicals VALUES ('Benzene', NULL, 25);");
    DataControl data;
    openOn(data, db);

    QStringList names;
    for (; !data.isEOF(); static_cast<void>(data.MoveNext())) {
        names.append(nameOf(data));
    }
    EXPECT_EQ(names, QStringList({"Toluene", "Pyrene", "Benzene"}));
    EXPECT_FALSE(data.MoveNext().ok()) << "moving past the end is a fault";

    ASSERT_TRUE(data.MoveFirst().ok());
    FieldValue w;
    ASSERT_TRUE(data.field("w", w).ok()) << "column names ignore case, as SQLite's do";
    EXPECT_EQ(w.kind, FieldValue::Kind::Number);
    EXPECT_EQ(w.number, 92.14);

    ASSERT_TRUE(data.MoveNext().ok());
    ASSERT_TRUE(data.MoveNext().ok());
    ASSERT_TRUE(data.field("W", w).ok());
    EXPECT_TRUE(w.isNull());

    FieldValue missing;
    const qb::Status unknown = data.field("KPM", missing);
    EXPECT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.errorText().contains("KPM"));
    EXPECT_FALSE(data.field(3, missing).ok());
}

// Closing drops every row and column held; the next Refresh reads the table again.
TEST(DataControl, CloseLeavesNothingUntilTheNextRefresh) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    openOn(data, db);
    EXPECT_TRUE(data.hasColumn("w"));
    data.close();
    EXPECT_TRUE(data.isEOF());
    EXPECT_TRUE(data.columnNames().isEmpty());
    EXPECT_FALSE(data.hasColumn("W"));
    FieldValue value;
    EXPECT_FALSE(data.field("ChemName", value).ok());
    EXPECT_FALSE(data.Delete().ok());
    ASSERT_TRUE(data.Refresh().ok());
    EXPECT_EQ(nameOf(data), "Benzene");
}

TEST(DataControl, EmptyTableIsAtItsEndAndFindsNothing) {
    TestDatabase db(R"(CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL);)");
    DataControl data;
    openOn(data, db);
    EXPECT_TRUE(data.isEOF());
    bool found = true;
    ASSERT_TRUE(data.findName("Benzene", NameMatch::ExactElseIgnoreCase, found).ok());
    EXPECT_FALSE(found);
}

// The search's quick comparison of a stored name with a folded one gives what comparing the
// two folded forms gives, ASCII or not.
TEST(NameCompare, LowerCasesUnicodeAndTrimsNothing) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"Benzene", "bEnZeNe", true},
        {"ÄTHER", "äther", true},
        {"ÉTHANOL", "éthanol", true},
        {"Benzene ", "benzene", false},
        {" Benzene", "Benzene", false},
        {"Ä", "A", false},
        {"", "", true},
        {"@[`{", "@[`{", true},
        {"@", "`", false},
        {"[", "{", false},
        {"\u0130", "i\u0307", true}, // a capital I with dot lowers to two characters
        {"P,P'-DDT", "p,p'-ddt", true},
        {"Benzene", "Benzen", false},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a);
        const QString b = QString::fromUtf8(c.b);
        EXPECT_EQ(qb::foldedName(a) == qb::foldedName(b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(qb::hasFoldedName(a, qb::foldedName(b)), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(qb::hasFoldedName(b, qb::foldedName(a)), c.same) << c.b << " / " << c.a;
    }
}

TEST(DataControl, AwkwardNamesAreSavedFoundIgnoringCaseAndDeleted) {
    const QStringList names = {
        "1,4-Dichlorobenzene",        "p,p'-DDT",
        "2\" pipe \"grade\" oil",     QString::fromUtf8("Äthylbenzol"),
        QString::fromUtf8("éther É"), "x'); DROP TABLE Chemicals; --",
    };
    TestDatabase db(kChemicalsFixture);
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);
    for (int i = 0; i < names.size(); ++i) {
        addRow(data, names[i], 100.0 + i);
        EXPECT_EQ(nameOf(data), names[i]) << "the added row is current";
    }

    for (int i = 0; i < names.size(); ++i) {
        for (const QString& typed : {names[i].toUpper(), names[i].toLower()}) {
            bool found = false;
            ASSERT_TRUE(data.findName(typed, NameMatch::ExactElseIgnoreCase, found).ok());
            ASSERT_TRUE(found) << str(typed);
            EXPECT_EQ(nameOf(data), names[i]) << "stored exactly as typed";
            FieldValue w;
            ASSERT_TRUE(data.field("W", w).ok());
            EXPECT_EQ(w.number, 100.0 + i);
        }
        bool exact = true;
        ASSERT_TRUE(data.findName(names[i].toUpper(), NameMatch::Exact, exact).ok());
        EXPECT_EQ(exact, names[i].toUpper() == names[i]);
    }

    for (const QString& name : names) {
        bool found = false;
        ASSERT_TRUE(data.findName(name.toUpper(), NameMatch::ExactElseIgnoreCase, found).ok());
        ASSERT_TRUE(found);
        const qb::Status deleted = data.Delete();
        ASSERT_TRUE(deleted.ok()) << str(deleted.errorText());
        EXPECT_TRUE(data.isEOF());
    }
    EXPECT_EQ(db.dump("Chemicals"), before);
}

// A table made elsewhere may hold names that differ only in letter case, each its own record:
// the search takes the name as typed where a row holds it so, else the one stored in another
// case; where rows hold it in more than one other case the name is ambiguous and finds none.
// A change or deletion acts on the row found alone.
TEST(DataControl, TheSearchTakesTheNameAsTypedBeforeOneInAnotherCase) {
    const char* twins = R"(
        CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL);
        INSERT INTO "Chemicals" VALUES ('Toluene', 1), ('BENZENE', 2), ('Benzene', 3),
                                       ('benzene', 4), ('TOLUENE', 5), ('Xylene', 6),
                                       ('Xylene', 7);
    )";
    struct Case {
        const char* typed;
        NameMatch match;
        double foundW; // 0: not found
        QStringList ambiguousAmong;
    };
    const Case cases[] = {
        {"TOLUENE", NameMatch::ExactElseIgnoreCase, 5, {}},
        {"Toluene", NameMatch::ExactElseIgnoreCase, 1, {}},
        {"toluene", NameMatch::ExactElseIgnoreCase, 0, {"Toluene", "TOLUENE"}},
        {"benzene", NameMatch::ExactElseIgnoreCase, 4, {}},
        {"Benzene", NameMatch::ExactElseIgnoreCase, 3, {}},
        {"bEnZeNe", NameMatch::ExactElseIgnoreCase, 0, {"BENZENE", "Benzene", "benzene"}},
        // One name stored twice is found as the name itself is: the first row.
        {"XYLENE", NameMatch::ExactElseIgnoreCase, 6, {}},
        {"TOLUENE", NameMatch::Exact, 5, {}},
        {"toluene", NameMatch::Exact, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TestDatabase db(twins);
        DataControl data;
        openOn(data, db);
        bool found = false;
        const qb::Status searched = data.findName(c.typed, c.match, found);
        EXPECT_EQ(searched.is(qb::FailureKind::AmbiguousName), !c.ambiguousAmong.isEmpty())
            << str(searched.errorText());
        if (!c.ambiguousAmong.isEmpty()) {
            EXPECT_EQ(data.namesIgnoringCase(c.typed), c.ambiguousAmong);
            EXPECT_FALSE(found);
            EXPECT_TRUE(data.isEOF()) << "no row to change or delete";
            EXPECT_FALSE(data.Edit().ok());
            EXPECT_FALSE(data.Delete().ok());
            continue;
        }
        ASSERT_TRUE(searched.ok()) << str(searched.errorText());
        ASSERT_EQ(found, c.foundW != 0);
        if (!found) {
            continue;
        }
        FieldValue w;
        ASSERT_TRUE(data.field("W", w).ok());
        EXPECT_EQ(w.number, c.foundW);

        // W numbers the rows from 1.
        const QStringList before = db.dump("Chemicals");
        const qsizetype row = qsizetype(c.foundW) - 1;
        ASSERT_TRUE(data.Edit().ok());
        ASSERT_TRUE(data.setField("W", 20.0).ok());
        const qb::Status changed = data.Update();
        ASSERT_TRUE(changed.ok()) << str(changed.errorText());
        QStringList expected = before;
        expected[row] = before[row].section('|', 0, 0) + "|20.0";
        EXPECT_EQ(db.dump("Chemicals"), expected) << "only the found row is changed";

        ASSERT_TRUE(data.Delete().ok());
        expected.removeAt(row);
        EXPECT_EQ(db.dump("Chemicals"), expected) << "only the found row is deleted";
    }
}

TEST(DataControl, AFailedSearchLeavesNoRowToChangeOrDelete) {
    TestDatabase db(kChemicalsFixture);
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);
    bool found = true;
    ASSERT_TRUE(data.findName("Xylene", NameMatch::ExactElseIgnoreCase, found).ok());
    EXPECT_FALSE(found);
    EXPECT_TRUE(data.isEOF());
    EXPECT_FALSE(data.Edit().ok());
    EXPECT_FALSE(data.setField("W", 1.0).ok());
    EXPECT_FALSE(data.Update().ok());
    EXPECT_FALSE(data.Delete().ok());
    EXPECT_EQ(db.dump("Chemicals"), before);
}

TEST(DataControl, DeletedRowIsLeftAndTheScanGoesOnAfterIt) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    openOn(data, db);
    ASSERT_TRUE(data.Delete().ok());
    FieldValue value;
    EXPECT_FALSE(data.field(0, value).ok());
    ASSERT_TRUE(data.MoveNext().ok());
    EXPECT_EQ(nameOf(data), "Toluene");
}

TEST(DataControl, MissingFileIsReportedAndNotCreated) {
    TestDatabase db(kChemicalsFixture);
    const QString missing = db.folder() + "/DataFile/none.db";
    DataControl data;
    data.setDatabaseName(missing);
    data.setRecordSource("Chemicals");
    const qb::Status refreshed = data.Refresh();
    EXPECT_FALSE(refreshed.ok());
    EXPECT_TRUE(refreshed.errorText().contains(missing)) << str(refreshed.errorText());
    EXPECT_TRUE(data.isEOF());
    bool found = true;
    EXPECT_FALSE(data.findName("Benzene", NameMatch::ExactElseIgnoreCase, found).ok())
        << "a database that cannot be read is a fault, not a name that is not stored";
    EXPECT_FALSE(found);
    EXPECT_FALSE(data.AddNew().ok());
    EXPECT_FALSE(QFileInfo::exists(missing));

    data.setDatabaseName(QString());
    EXPECT_FALSE(data.Refresh().ok());
}

TEST(DataControl, RecordSourceIsATableNameNeverSql) {
    TestDatabase db(R"(
        CREATE TABLE "Chemicals" ("ChemName" TEXT);
        CREATE TABLE "My ""odd"" table" ("Name" TEXT);
        INSERT INTO "My ""odd"" table" VALUES ('inside');
    )");
    DataControl data;
    openOn(data, db, "My \"odd\" table");
    EXPECT_EQ(nameOf(data), "inside");

    data.setRecordSource("Chemicals\"; DROP TABLE \"Chemicals\"; --");
    EXPECT_FALSE(data.Refresh().ok());
    EXPECT_EQ(db.dump("Chemicals"), QStringList());
    data.setRecordSource("NoSuchTable");
    const qb::Status refreshed = data.Refresh();
    EXPECT_FALSE(refreshed.ok());
    EXPECT_TRUE(refreshed.errorText().contains("NoSuchTable"));
}

namespace {

// Write protection that holds for root too: mode 0444 and, where we are root, the immutable
// attribute.
class WriteProtection {
public:
    explicit WriteProtection(const QString& path) : m_path(path.toStdString()) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (geteuid() == 0) {
            m_immutable = setImmutable(true);
            EXPECT_TRUE(m_immutable) << "cannot write-protect the file for root";
        }
    }
    ~WriteProtection() {
        if (m_immutable) {
            setImmutable(false);
        }
    }

private:
    bool setImmutable(bool on) const {
        const int fd = open(m_path.c_str(), O_RDONLY);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        close(fd);
        return done;
    }

    std::string m_path;
    bool m_immutable = false;
};

} // namespace

TEST(DataControl, ReadOnlyFileIsReadButNotWritten) {
    TestDatabase db(kChemicalsFixture);
    const QStringList before = db.dump("Chemicals");
    WriteProtection protection(db.path());
    DataControl data;
    openOn(data, db);
    EXPECT_EQ(nameOf(data), "Benzene");

    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", "Xylene").ok());
    const qb::Status added = data.Update();
    EXPECT_FALSE(added.ok());
    EXPECT_FALSE(added.errorText().isEmpty());
    ASSERT_TRUE(data.MoveFirst().ok());
    EXPECT_FALSE(data.Delete().ok());
    EXPECT_EQ(db.dump("Chemicals"), before);
}

TEST(DataControl, AFieldThatCannotBeSetSpoilsTheWholeWrite) {
    TestDatabase db(kChemicalsFixture);
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);

    ASSERT_TRUE(data.Edit().ok());
    ASSERT_TRUE(data.setField("W", 1.0).ok());
    EXPECT_FALSE(data.setField("KPM", 2.0).ok());
    ASSERT_TRUE(data.setField("TC", 3.0).ok());
    const qb::Status changed = data.Update();
    EXPECT_FALSE(changed.ok());
    EXPECT_TRUE(changed.errorText().contains("KPM"));

    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", "Xylene").ok());
    EXPECT_FALSE(data.setField("DEN(2)", 1000.0).ok());
    EXPECT_FALSE(data.Update().ok());
    EXPECT_EQ(db.dump("Chemicals"), before);
}

TEST(DataControl, AWriteRefusedMidwayLeavesTheTableAsBeforeAndNoLockBehind) {
    TestDatabase db(kChemicalsFixture);
    // The trigger first writes, then refuses: both must be undone.
    db.exec(R"(
        CREATE TABLE "Log" ("Entry" TEXT);
        CREATE TRIGGER "Guard" AFTER UPDATE ON "Chemicals" BEGIN
            INSERT INTO "Log" VALUES (NEW."ChemName");
            SELECT RAISE(ABORT, 'negative molar mass') WHERE NEW."W" < 0;
        END;
        CREATE TRIGGER "GuardAdd" AFTER INSERT ON "Chemicals" BEGIN
            INSERT INTO "Log" VALUES (NEW."ChemName");
            SELECT RAISE(ABORT, 'negative molar mass') WHERE NEW."W" < 0;
        END;
    )");
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);

    ASSERT_TRUE(data.Edit().ok());
    ASSERT_TRUE(data.setField("ChemName", "Changed").ok());
    ASSERT_TRUE(data.setField("W", -1.0).ok());
    const qb::Status changed = data.Update();
    EXPECT_FALSE(changed.ok());
    EXPECT_TRUE(changed.errorText().contains("negative molar mass")) << str(changed.errorText());
    EXPECT_EQ(nameOf(data), "Benzene") << "the current row keeps its stored values";

    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", "Xylene").ok());
    ASSERT_TRUE(data.setField("W", -1.0).ok());
    EXPECT_FALSE(data.Update().ok());
    EXPECT_EQ(db.dump("Chemicals"), before);
    EXPECT_EQ(db.dump("Log"), QStringList());

    // No transaction was left open: the other copy and this one can write again.
    db.exec("INSERT INTO Chemicals VALUES ('Other copy', 1, 25);");
    addRow(data, "Xylene", 106.17);
    EXPECT_EQ(db.dump("Chemicals").size(), before.size() + 2);
}

TEST(DataControl, AWriteWaitsForAnotherCopyWithinTheBusyTimeout) {
    TestDatabase db(kChemicalsFixture);
    std::promise<void> locked;
    std::thread otherCopy([&] {
        sqlite3* other = nullptr;
        sqlite3_open(db.path().toUtf8().constData(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE Chemicals SET TC = 20;", nullptr, nullptr,
                     nullptr);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    locked.get_future().wait();
    DataControl data;
    openOn(data, db);
    addRow(data, "Xylene", 106.17);
    otherCopy.join();
    EXPECT_EQ(db.dump("Chemicals").last(), "Xylene|106.17|NULL");
    EXPECT_EQ(db.dump("Chemicals").first(), "Benzene|78.11|20.0");
}

TEST(DataControl, AWriteBlockedBeyondTheBusyTimeoutFailsAndWritesNothing) {
    TestDatabase db(kChemicalsFixture);
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    data.setBusyTimeout(100);
    openOn(data, db);
    db.exec("BEGIN IMMEDIATE;");
    EXPECT_FALSE(data.Delete().ok());
    db.exec("ROLLBACK;");
    EXPECT_EQ(db.dump("Chemicals"), before);
    ASSERT_TRUE(data.MoveFirst().ok());
    EXPECT_TRUE(data.Delete().ok()) << "works again once the other copy is done";
}

TEST(DataControl, ARowDeletedByAnotherCopyIsNotWrittenBack) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    ASSERT_NO_FATAL_FAILURE(findOn(data, db, "toluene", NameMatch::ExactElseIgnoreCase));
    db.exec("DELETE FROM Chemicals WHERE ChemName = 'Toluene';");
    const QStringList before = db.dump("Chemicals");

    ASSERT_TRUE(data.Edit().ok());
    ASSERT_TRUE(data.setField("W", 1.0).ok());
    const qb::Status changed = data.Update();
    EXPECT_FALSE(changed.ok());
    EXPECT_TRUE(changed.errorText().contains("no longer")) << str(changed.errorText());
    EXPECT_FALSE(data.Delete().ok());
    EXPECT_EQ(db.dump("Chemicals"), before);
}

namespace {

QStringList namesFromHere(DataControl& data) {
    QStringList names;
    for (; !data.isEOF(); static_cast<void>(data.MoveNext())) {
        names.append(nameOf(data));
    }
    return names;
}

} // namespace

// The table is read whole at Refresh: a control standing in the middle of the table keeps no
// lock that would make another copy wait, and that copy's rows show from the next Refresh on.
TEST(DataControl, AnOpenTableLocksNothingAndShowsAnotherCopysRowsAfterRefresh) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    openOn(data, db);
    ASSERT_TRUE(data.MoveNext().ok());
    sqlite3_busy_timeout(db.connection(), 0);
    db.exec("BEGIN IMMEDIATE; INSERT INTO Chemicals VALUES ('Xylene', 106.17, 25); COMMIT;");
    EXPECT_EQ(namesFromHere(data), QStringList({"Toluene", "Pyrene"}));
    ASSERT_TRUE(data.Refresh().ok());
    EXPECT_EQ(namesFromHere(data), QStringList({"Benzene", "Toluene", "Pyrene", "Xylene"}));
}

// In WAL mode another copy's commit goes to the log beside the file and leaves the file itself
// as it was until the log is copied back: it still shows from the next Refresh on.
TEST(DataControl, AnotherCopysCommitToAWriteAheadLogShowsAfterRefresh) {
    TestDatabase db(kChemicalsFixture);
    db.exec("PRAGMA journal_mode = WAL;");
    DataControl data;
    openOn(data, db);
    const qb::FileStamp before = qb::stampOf(db.path());
    db.exec("INSERT INTO Chemicals VALUES ('Xylene', 106.17, 25);");
    ASSERT_EQ(qb::stampOf(db.path()), before) << "the commit is in the log only";
    ASSERT_TRUE(data.Refresh().ok());
    EXPECT_EQ(namesFromHere(data), QStringList({"Benzene", "Toluene", "Pyrene", "Xylene"}));
}

TEST(DataControl, ItsOwnWritesShowInTheRowsAlreadyRead) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    openOn(data, db);
    ASSERT_TRUE(data.MoveNext().ok());
    ASSERT_TRUE(data.Edit().ok());
    ASSERT_TRUE(data.setField("W", 1.5).ok());
    ASSERT_TRUE(data.Update().ok());
    ASSERT_TRUE(data.MoveNext().ok());
    EXPECT_EQ(nameOf(data), "Pyrene") << "the scan goes on after the changed row";
    addRow(data, "Xylene", 106.17);
    ASSERT_TRUE(data.MoveNext().ok());
    EXPECT_TRUE(data.isEOF()) << "the added row is the last";

    ASSERT_TRUE(data.MoveFirst().ok());
    QStringList rows;
    for (; !data.isEOF(); static_cast<void>(data.MoveNext())) {
        FieldValue w;
        ASSERT_TRUE(data.field("W", w).ok());
        rows.append(nameOf(data) + "|" + QString::number(w.number));
    }
    EXPECT_EQ(rows,
              QStringList({"Benzene|78.11", "Toluene|1.5", "Pyrene|202.25", "Xylene|106.17"}));
}

namespace {

void writeBytes(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// 200 rows over many 4096-byte pages.
const char* const kManyPages = R"(
    PRAGMA page_size = 4096;
    CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL);
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199)
    INSERT INTO "Chemicals" SELECT printf('Chem%03d %.400c', i, 'x'), i FROM n;
)";

} // namespace

// A file damaged in the middle, not at a page boundary: nothing of it is read, not even the
// rows before the damage, and nothing is written to it; once a whole file takes its place it
// is read again.
TEST(DataControl, ADamagedFileIsReadNotAtAllAndNeverWritten) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> damage;
    };
    const Case cases[] = {
        {"a leaf page's type byte",
         [](const QString& path) { writeBytes(path, 11 * 4096, "\xff"); }},
        {"a leaf page of random bytes",
         [](const QString& path) {
             ASSERT_NO_FATAL_FAILURE(qb::testing::writeRandomPage(path, 9));
         }},
        {"cut off in the middle of a page",
         [](const QString& path) {
             ASSERT_NO_FATAL_FAILURE(qb::testing::cutInsidePage(path, 15));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db(kManyPages);
        const QString whole = db.folder() + "/whole.db";
        ASSERT_TRUE(QFile::copy(db.path(), whole));
        ASSERT_GT(QFileInfo(db.path()).size(), 20 * 4096);
        ASSERT_NO_FATAL_FAILURE(c.damage(db.path()));
        const QByteArray damaged = fileBytes(db.path());

        DataControl data;
        data.setDatabaseName(db.path());
        data.setRecordSource("Chemicals");
        const qb::Status read = data.Refresh();
        EXPECT_TRUE(read.is(qb::FailureKind::Damaged)) << str(read.errorText());
        EXPECT_TRUE(data.isEOF());
        EXPECT_TRUE(data.columnNames().isEmpty());
        bool found = true;
        EXPECT_TRUE(data.findName("chem000 x", NameMatch::ExactElseIgnoreCase, found)
                        .is(qb::FailureKind::Damaged));
        EXPECT_FALSE(found);
        EXPECT_FALSE(data.AddNew().ok());
        EXPECT_FALSE(data.Update().ok());
        EXPECT_EQ(fileBytes(db.path()), damaged) << "the damaged file is written";

        ASSERT_TRUE(std::rename(whole.toUtf8().constData(), db.path().toUtf8().constData()) == 0);
        ASSERT_TRUE(data.Refresh().ok()) << "a whole file in its place is read";
        EXPECT_EQ(namesFromHere(data).size(), 200);
    }
}

namespace {

// When the other copy acts, in the control's own steps: after the control read the table,
// or while the control's write waits for the lock the other copy holds (no sleeping: the
// control's wait hands over to the other copy, which then commits).
enum class When { BeforeTheWrite, DuringTheLockWait };

void otherCopyActs(DataControl& data, const OtherConnection& other, When when, const char* sql) {
    if (when == When::BeforeTheWrite) {
        other.exec(QString::fromUtf8(sql));
    } else {
        other.actDuringLockWait(data, QString::fromUtf8(sql));
    }
}

// The table as the fixture and the other copy's SQL alone leave it.
QStringList afterOtherCopy(const char* fixture, const char* sql) {
    TestDatabase expected(fixture);
    expected.exec(sql);
    return expected.dump("Chemicals");
}

} // namespace

// A change or deletion writes its row only while the row still holds the record it held: the
// check runs inside the write's own transaction, against the table as the write finds it.
TEST(DataControl, AChangeOrDeletionWritesOnlyTheRowItRead) {
    // The last row goes and another record takes its rowid, as SQLite gives the last rowid out
    // again.
    const char* replace = "DELETE FROM Chemicals WHERE ChemName = 'Pyrene';"
                          "INSERT INTO Chemicals VALUES ('Dieldrin', 380.9, 25);";
    struct Case {
        const char* what;
        When when;
        bool remove; // else a change
        const char* otherCopy;
        bool written;
        QStringList table; // after a write
    };
    const QStringList unwritten;
    const QStringList changedToo{"Benzene|1.0|25.0", "Toluene|92.14|25.0", "pyrene|7.0|25.0"};
    const QStringList deleted{"Benzene|1.0|25.0", "Toluene|92.14|25.0"};
    const Case cases[] = {
        {"change, row replaced", When::BeforeTheWrite, false, replace, false, unwritten},
        {"delete, row replaced", When::BeforeTheWrite, true, replace, false, unwritten},
        {"change, row replaced in the lock wait", When::DuringTheLockWait, false, replace, false,
         unwritten},
        {"delete, row replaced in the lock wait", When::DuringTheLockWait, true, replace, false,
         unwritten},
        // A name in another letter case may be another record's: the row is not taken for it.
        {"change, name's letter case changed", When::BeforeTheWrite, false,
         "UPDATE Chemicals SET ChemName = 'PYRENE' WHERE ChemName = 'Pyrene';", false, unwritten},
        {"change, another row changed", When::DuringTheLockWait, false,
         "UPDATE Chemicals SET W = 1 WHERE ChemName = 'Benzene';", true, changedToo},
        {"delete, another row changed", When::DuringTheLockWait, true,
         "UPDATE Chemicals SET W = 1 WHERE ChemName = 'Benzene';", true, deleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db(kChemicalsFixture);
        OtherConnection other(db.path());
        DataControl data;
        ASSERT_NO_FATAL_FAILURE(findOn(data, db, "pyrene", NameMatch::ExactElseIgnoreCase));
        if (!c.remove) {
            ASSERT_TRUE(data.Edit().ok());
            ASSERT_TRUE(data.setField("ChemName", "pyrene").ok());
            ASSERT_TRUE(data.setField("W", 7.0).ok());
        }
        otherCopyActs(data, other, c.when, c.otherCopy);
        const QStringList others = afterOtherCopy(kChemicalsFixture, c.otherCopy);
        const qb::Status written = c.remove ? data.Delete() : data.Update();
        if (c.written) {
            EXPECT_TRUE(written.ok()) << str(written.errorText());
            EXPECT_EQ(db.dump("Chemicals").size(), others.size() - (c.remove ? 1 : 0));
            EXPECT_NE(db.dump("Chemicals"), others);
            EXPECT_EQ(db.dump("Chemicals"), c.table) << "the table after the write";
        } else {
            EXPECT_TRUE(written.is(qb::FailureKind::RecordGone)) << str(written.errorText());
            EXPECT_EQ(db.dump("Chemicals").join('\n').toStdString(),
                      others.join('\n').toStdString())
                << "the other record is written";
        }
    }
}

// The values of a row are read when asked for; another record given the row's id meanwhile
// (here while the read waits for the other program's lock) is not taken for it.
TEST(DataControl, ARowReplacedBeforeItsValuesAreReadIsGone) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    ASSERT_NO_FATAL_FAILURE(findOn(data, db, "Pyrene", NameMatch::Exact));
    OtherConnection other(db.path());
    other.actDuringLockWait(data,
                            "DELETE FROM Chemicals WHERE ChemName = 'Pyrene';"
                            "INSERT INTO Chemicals VALUES ('Dieldrin', 380.9, 25);",
                            OtherConnection::Lock::Exclusive);
    FieldValue w;
    const qb::Status read = data.field("W", w);
    data.setBusyHandler({});
    EXPECT_TRUE(read.is(qb::FailureKind::RecordGone)) << str(read.errorText()) << w.number;
    EXPECT_EQ(db.dump("Chemicals").last(), "Dieldrin|380.9|25.0") << "the rowid is given out again";
}

// No write stores a name that another row holds, letter case ignored, as the table stands
// when the write runs; a name stored as a number counts as its text.
TEST(DataControl, NoWriteStoresANameThatAnotherRowHolds) {
    struct Case {
        const char* what;
        When when;
        const char* otherCopy; // nothing when empty
        bool rename;           // Toluene renamed, else a row added
        QString name;
        bool written;
    };
    const char* addXylene = "INSERT INTO Chemicals VALUES ('xylene', 106.17, 25);";
    const char* addTwin = "INSERT INTO Chemicals VALUES ('toluene', 1, 25);";
    const Case cases[] = {
        {"added by the other copy first", When::BeforeTheWrite, addXylene, false, "Xylene", false},
        {"added in the lock wait", When::DuringTheLockWait, addXylene, false, "XYLENE", false},
        {"renamed to it in the lock wait", When::DuringTheLockWait, addXylene, true, "Xylene",
         false},
        {"stored as a number", When::BeforeTheWrite, "INSERT INTO Chemicals VALUES (2378, 1, 25);",
         false, "2378", false},
        {"a name of its own", When::BeforeTheWrite, addXylene, false, "Xylenes", true},
        {"a rename in letter case only", When::BeforeTheWrite, "", true, "TOLUENE", true},
        {"a rename to the letter case another row holds", When::BeforeTheWrite, addTwin, true,
         "toluene", false},
        {"a rename in letter case only, a twin stored in a third", When::BeforeTheWrite, addTwin,
         true, "TOLUENE", true},
        {"its own name kept, which another row holds exactly so too", When::BeforeTheWrite,
         "INSERT INTO Chemicals VALUES ('Toluene', 1, 25);", true, "Toluene", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db(kChemicalsFixture);
        OtherConnection other(db.path());
        DataControl data;
        openOn(data, db);
        if (c.rename) {
            bool found = false;
            ASSERT_TRUE(data.findName("Toluene", NameMatch::Exact, found).ok());
            ASSERT_TRUE(found);
            ASSERT_TRUE(data.Edit().ok());
        } else {
            ASSERT_TRUE(data.AddNew().ok());
        }
        ASSERT_TRUE(data.setField("ChemName", c.name).ok());
        if (*c.otherCopy != '\0') {
            otherCopyActs(data, other, c.when, c.otherCopy);
        }
        const QStringList others = afterOtherCopy(kChemicalsFixture, c.otherCopy);
        const qb::Status written = data.Update();
        if (c.written) {
            EXPECT_TRUE(written.ok()) << str(written.errorText());
            EXPECT_TRUE(db.dump("Chemicals").join(' ').contains(c.name));
        } else {
            EXPECT_TRUE(written.is(qb::FailureKind::NameInUse)) << str(written.errorText());
            EXPECT_EQ(db.dump("Chemicals").join('\n').toStdString(),
                      others.join('\n').toStdString());
        }
    }
}

// A table made elsewhere may have rules of its own that change other rows in the control's
// write: a conflict clause that replaces rows, or triggers. The write stands, as the table
// declares it; the rows held afterwards are the file's, and the control says that others
// changed (a deleted row put back counts as one) or that the row written was taken away.
// Rules that change no other row of the table leave the rows as the write made them.
TEST(DataControl, AfterAWriteTheRowsHeldAreTheFilesWhateverTheTablesOwnRulesDid) {
    enum class Write { Add, Change, Delete };
    const QString replacing = R"(
        CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL, "TC" REAL,
                                  UNIQUE ("W") ON CONFLICT REPLACE);
        INSERT INTO "Chemicals" VALUES ('Benzene', 78.11, 25), ('Toluene', 92.14, 25),
                                       ('Pyrene', 202.25, 25);)";
    const QString plain = kChemicalsFixture;
    struct Case {
        const char* what;
        QString table;
        const char* rules;
        Write write; // an addition of Xylene, or a change or deletion of Benzene
        bool othersChanged;
        QStringList names; // as the file holds them after the write
        bool takenAway = false;
        bool writtenRowCurrent = true; // after an addition or a change
    };
    const Case cases[] = {
        {"a conflict clause replaces the row of the added one's value",
         replacing,
         "",
         Write::Add,
         true,
         {"Benzene", "Pyrene", "Xylene"}},
        {"a conflict clause replaces the row of the changed one's value",
         replacing,
         "",
         Write::Change,
         true,
         {"Benzene", "Pyrene"}},
        {"a trigger adds a row after an insert",
         plain,
         "CREATE TRIGGER copied AFTER INSERT ON Chemicals BEGIN "
         "INSERT INTO Chemicals VALUES (new.ChemName || ' (copy)', new.W, new.TC); END;",
         Write::Add,
         true,
         {"Benzene", "Toluene", "Pyrene", "Xylene", "Xylene (copy)"}},
        {"a trigger deletes a row after an update",
         plain,
         "CREATE TRIGGER gone AFTER UPDATE ON Chemicals BEGIN "
         "DELETE FROM Chemicals WHERE ChemName = 'Pyrene'; END;",
         Write::Change,
         true,
         {"Benzene", "Toluene"}},
        {"a trigger deletes a row after a deletion",
         plain,
         "CREATE TRIGGER gone AFTER DELETE ON Chemicals BEGIN "
         "DELETE FROM Chemicals WHERE ChemName = 'Pyrene'; END;",
         Write::Delete,
         true,
         {"Toluene"}},
        {"a trigger puts the deleted row back under its row id",
         plain,
         "CREATE TRIGGER back AFTER DELETE ON Chemicals BEGIN "
         "INSERT INTO Chemicals (rowid, ChemName, W, TC) "
         "VALUES (old.rowid, old.ChemName, old.W, old.TC); END;",
         Write::Delete,
         true,
         {"Benzene", "Toluene", "Pyrene"}},
        {"a trigger puts the deleted row back as a new one",
         plain,
         "CREATE TRIGGER back AFTER DELETE ON Chemicals BEGIN "
         "INSERT INTO Chemicals VALUES (old.ChemName, old.W, old.TC); END;",
         Write::Delete,
         true,
         {"Toluene", "Pyrene", "Benzene"}},
        {"a trigger takes the added row away",
         plain,
         "CREATE TRIGGER refused AFTER INSERT ON Chemicals BEGIN "
         "DELETE FROM Chemicals WHERE rowid = new.rowid; END;",
         Write::Add,
         false,
         {"Benzene", "Toluene", "Pyrene"},
         true,
         false},
        {"a trigger takes the changed row away",
         plain,
         "CREATE TRIGGER refused AFTER UPDATE ON Chemicals BEGIN "
         "DELETE FROM Chemicals WHERE rowid = new.rowid; END;",
         Write::Change,
         false,
         {"Toluene", "Pyrene"},
         true,
         false},
        {"a trigger stores the changed row anew under another row id",
         plain,
         "CREATE TRIGGER moved AFTER UPDATE ON Chemicals BEGIN "
         "DELETE FROM Chemicals WHERE rowid = new.rowid; "
         "INSERT INTO Chemicals VALUES (new.ChemName, new.W, new.TC); END;",
         Write::Change,
         true,
         {"Toluene", "Pyrene", "Benzene"},
         false,
         false},
        {"a trigger changes another row's value",
         plain,
         "CREATE TRIGGER cooled AFTER UPDATE ON Chemicals BEGIN "
         "UPDATE Chemicals SET TC = 0 WHERE ChemName = 'Pyrene'; END;",
         Write::Change,
         true,
         {"Benzene", "Toluene", "Pyrene"}},
        {"a trigger writes another table",
         plain,
         "CREATE TABLE Log (Name TEXT); CREATE TRIGGER logged AFTER INSERT ON Chemicals BEGIN "
         "INSERT INTO Log VALUES (new.ChemName); END;",
         Write::Add,
         false,
         {"Benzene", "Toluene", "Pyrene", "Xylene"}},
        {"a trigger changes the written row itself",
         plain,
         "CREATE TRIGGER own AFTER UPDATE ON Chemicals BEGIN "
         "UPDATE Chemicals SET TC = 0 WHERE rowid = new.rowid; END;",
         Write::Change,
         false,
         {"Benzene", "Toluene", "Pyrene"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db(c.table);
        db.exec(c.rules);
        DataControl data;
        if (c.write == Write::Add) {
            openOn(data, db);
            addRow(data, "Xylene", 92.14);
        } else {
            ASSERT_NO_FATAL_FAILURE(findOn(data, db, "Benzene", NameMatch::Exact));
            if (c.write == Write::Change) {
                ASSERT_TRUE(data.Edit().ok());
                ASSERT_TRUE(data.setField("W", 92.14).ok());
                const qb::Status changed = data.Update();
                ASSERT_TRUE(changed.ok()) << str(changed.errorText());
            } else {
                ASSERT_TRUE(data.Delete().ok());
            }
        }
        EXPECT_EQ(data.otherRowsChanged(), c.othersChanged);
        EXPECT_EQ(data.rowTakenAway(), c.takenAway);
        QStringList stored;
        for (const QString& row : db.dump("Chemicals")) {
            stored.append(row.section('|', 0, 0));
        }
        EXPECT_EQ(stored, c.names) << "the rules did as declared";
        if (c.write == Write::Delete) {
            EXPECT_TRUE(data.isEOF());
            ASSERT_TRUE(data.MoveNext().ok());
            EXPECT_EQ(nameOf(data), "Toluene") << "the scan goes on after the deleted row";
        } else if (!c.writtenRowCurrent) {
            EXPECT_TRUE(data.isEOF());
        } else {
            ASSERT_FALSE(data.isEOF());
            EXPECT_EQ(nameOf(data), c.write == Write::Add ? "Xylene" : "Benzene")
                << "the written row is current";
        }
        ASSERT_TRUE(data.MoveFirst().ok());
        EXPECT_EQ(namesFromHere(data), c.names) << "the rows held are the file's";
        ASSERT_TRUE(data.Refresh().ok());
        EXPECT_EQ(namesFromHere(data), c.names) << "and stay so";
    }
}

// A write whose table's rules changed other rows reads the rows again inside its transaction;
// when its COMMIT then fails (a reader of another copy's holds it off), those rows go with the
// rollback, and the rows held are the file's as it was before the write.
TEST(DataControl, AWriteWhoseCommitFailsAfterTheRowsWereReadAgainHoldsTheFilesRows) {
    TestDatabase db(kChemicalsFixture);
    db.exec("CREATE TRIGGER copied AFTER INSERT ON Chemicals BEGIN "
            "INSERT INTO Chemicals VALUES (new.ChemName || ' (copy)', new.W, new.TC); END;");
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);
    data.setBusyHandler([](int) { return false; });
    const OtherConnection reader(db.path());
    reader.exec("BEGIN; SELECT count(*) FROM Chemicals;");
    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", "Xylene").ok());
    const qb::Status written = data.Update();
    reader.exec("COMMIT;");
    EXPECT_FALSE(written.ok());
    EXPECT_TRUE(written.errorText().contains("locked")) << str(written.errorText());
    EXPECT_EQ(db.dump("Chemicals"), before);
    ASSERT_TRUE(data.MoveFirst().ok());
    EXPECT_EQ(namesFromHere(data), QStringList({"Benzene", "Toluene", "Pyrene"}));
}

// A write the table's own rules set aside without an error stores nothing and says so.
TEST(DataControl, AWriteTheTableIgnoresSaysThatNothingChanged) {
    TestDatabase db(kChemicalsFixture);
    for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
        db.exec(QStringLiteral("CREATE TRIGGER ignore%1 BEFORE %1 ON Chemicals BEGIN "
                               "SELECT RAISE(IGNORE); END;")
                    .arg(event));
    }
    const QStringList before = db.dump("Chemicals");
    DataControl data;
    openOn(data, db);
    ASSERT_TRUE(data.AddNew().ok());
    ASSERT_TRUE(data.setField("ChemName", "Xylene").ok());
    EXPECT_TRUE(data.Update().is(qb::FailureKind::NothingChanged));
    ASSERT_TRUE(data.MoveFirst().ok());
    ASSERT_TRUE(data.Edit().ok());
    ASSERT_TRUE(data.setField("W", 1.0).ok());
    EXPECT_TRUE(data.Update().is(qb::FailureKind::NothingChanged));
    EXPECT_TRUE(data.Delete().is(qb::FailureKind::NothingChanged));
    EXPECT_EQ(db.dump("Chemicals"), before);
    EXPECT_EQ(nameOf(data), "Benzene") << "the row stays current";
}

// A foreign file's name column without a declared type may hold a number: it is listed, found
// and compared as its text.
TEST(DataControl, ANameStoredAsANumberIsItsText) {
    TestDatabase db(R"(CREATE TABLE "Chemicals" ("ChemName", "W" REAL);
                       INSERT INTO "Chemicals" VALUES (2378, 1), (1.5, 2), ('Benzene', 3);)");
    DataControl data;
    openOn(data, db);
    EXPECT_EQ(namesFromHere(data), QStringList({"2378", "1.5", "Benzene"}));
    bool found = false;
    ASSERT_TRUE(data.findName("2378", NameMatch::Exact, found).ok());
    ASSERT_TRUE(found);
    FieldValue w;
    ASSERT_TRUE(data.field("W", w).ok());
    EXPECT_EQ(w.number, 1.0);
}

namespace {

const char* const kMirex = R"(CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL, "TC" REAL);
                              INSERT INTO "Chemicals" VALUES ('Mirex', 545.5, 25);)";

// Rows enough to grow the file by many pages.
const char* const kManyRows =
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
    "INSERT INTO Chemicals SELECT printf('Chem%03d %.400c', i, 'x'), i, 25 FROM n;";

// How another program puts another database where the control opened one: a file renamed
// over the path, as a sync tool does, or a link on the path pointed at another file.
enum class Swap { FileOverPath, LinkRepointed };

// Another database beside the test's, to swap in; the file read before stays reachable.
struct OtherFile {
    OtherFile(const TestDatabase& db, Swap swap) : how(swap), copy(db.folder() + "/copy.db") {
        const TestDatabase mirex(kMirex);
        EXPECT_TRUE(QFile::copy(mirex.path(), copy));
        if (how == Swap::FileOverPath) {
            path = db.path();
            before = db.folder() + "/aside.db";
            after = db.path();
        } else {
            path = db.folder() + "/link.db";
            EXPECT_TRUE(QFile::link(db.path(), path));
            before = db.path();
            after = copy;
        }
    }
    void swapIn() const {
        if (how == Swap::FileOverPath) {
            qb::testing::putInPlace(copy, path, before);
        } else {
            qb::testing::repointLink(path, copy);
        }
    }

    Swap how;
    QString copy;   // the other database
    QString path;   // the database name the control is given
    QString before; // the file under the path before the swap
    QString after;  // the file under the path after it
};

const char* swapName(Swap how) {
    return how == Swap::FileOverPath ? "a file renamed over the path" : "a link re-pointed";
}

QStringList rowsOfFile(const QString& path) {
    return dumpFile(path, "Chemicals");
}

} // namespace

// Another program acts while the control waits for the lock it holds, to read the table first
// or again: the control reads the file as the other program left it under the path, whole.
TEST(DataControl, AReadWaitingForAnotherProgramReadsTheFileItLeavesWhole) {
    struct Case {
        const char* what;
        bool reread;              // else the first read
        std::optional<Swap> swap; // else the other program's commit grows the file
    };
    const Case cases[] = {
        {"a commit that grows the file, first read", false, std::nullopt},
        {"a commit that grows the file, read again", true, std::nullopt},
        {"first read", false, Swap::FileOverPath},
        {"read again", true, Swap::FileOverPath},
        {"first read", false, Swap::LinkRepointed},
        {"read again", true, Swap::LinkRepointed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(c.swap ? swapName(*c.swap) : "");
        TestDatabase db(kChemicalsFixture);
        const OtherFile replacement(db, c.swap.value_or(Swap::FileOverPath));
        DataControl data;
        data.setDatabaseName(replacement.path);
        data.setRecordSource("Chemicals");
        if (c.reread) {
            ASSERT_TRUE(data.Refresh().ok());
            db.exec("UPDATE Chemicals SET TC = 20 WHERE ChemName = 'Pyrene';");
        }
        const qint64 sizeBefore = QFileInfo(db.path()).size();
        OtherConnection other(db.path());
        if (c.swap) {
            other.actDuringLockWait(
                data, [&] { replacement.swapIn(); }, OtherConnection::Lock::Exclusive);
        } else {
            other.actDuringLockWait(data, kManyRows, OtherConnection::Lock::Exclusive);
        }
        const qb::Status read = data.Refresh();
        data.setBusyHandler({});
        EXPECT_TRUE(read.ok()) << str(read.errorText());
        if (!read.ok()) {
            continue;
        }
        const QStringList names = namesFromHere(data);
        if (c.swap) {
            EXPECT_EQ(names, QStringList({"Mirex"}));
        } else {
            EXPECT_GT(QFileInfo(db.path()).size(), sizeBefore + 20 * 4096) << "the file grew";
            EXPECT_EQ(names.size(), 203);
        }
        addRow(data, "Xylene", 106.17);
        const QString under = c.swap ? replacement.after : db.path();
        EXPECT_EQ(rowsOfFile(under).last(), "Xylene|106.17|NULL")
            << "the write lands in the file under the path";
        if (c.swap) {
            EXPECT_EQ(rowsOfFile(replacement.before).size(), 3)
                << "the file read before is written";
        }
    }
}

// Another file comes under the path before a write takes its lock, or while it waits for it:
// the write stores nothing in either file and says so, the rows are the new file's, none
// current, and the next write goes to the new file.
TEST(DataControl, AWriteWhoseFileIsReplacedWritesNothingAndTheRowsAreTheNewFiles) {
    enum class Write { Add, Change, Delete };
    struct Case {
        const char* what;
        Write write;
        When when;
    };
    const Case cases[] = {
        {"add, before the write", Write::Add, When::BeforeTheWrite},
        {"add, in the lock wait", Write::Add, When::DuringTheLockWait},
        {"change, in the lock wait", Write::Change, When::DuringTheLockWait},
        {"delete, in the lock wait", Write::Delete, When::DuringTheLockWait},
    };
    for (const Swap how : {Swap::FileOverPath, Swap::LinkRepointed}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(swapName(how));
            TestDatabase db(kChemicalsFixture);
            const OtherFile replacement(db, how);
            const QStringList before = db.dump("Chemicals");
            DataControl data;
            data.setDatabaseName(replacement.path);
            data.setRecordSource("Chemicals");
            ASSERT_TRUE(data.Refresh().ok());
            if (c.write == Write::Add) {
                ASSERT_TRUE(data.AddNew().ok());
                ASSERT_TRUE(data.setField("ChemName", "Mirex").ok());
            } else if (c.write == Write::Change) {
                ASSERT_TRUE(data.Edit().ok());
                ASSERT_TRUE(data.setField("W", 1.0).ok());
            }
            OtherConnection other(db.path());
            if (c.when == When::BeforeTheWrite) {
                replacement.swapIn();
            } else {
                other.actDuringLockWait(
                    data, [&] { replacement.swapIn(); }, OtherConnection::Lock::Write);
            }
            const qb::Status written = c.write == Write::Delete ? data.Delete() : data.Update();
            data.setBusyHandler({});
            EXPECT_TRUE(written.is(qb::FailureKind::FileReplaced)) << str(written.errorText());
            EXPECT_EQ(rowsOfFile(replacement.before), before);
            EXPECT_EQ(rowsOfFile(replacement.after), QStringList({"Mirex|545.5|25.0"}));
            EXPECT_TRUE(data.isEOF());
            ASSERT_EQ(data.names().size(), 1);
            EXPECT_EQ(data.names().text(0), "Mirex");

            addRow(data, "Xylene", 106.17);
            EXPECT_EQ(rowsOfFile(replacement.after).last(), "Xylene|106.17|NULL");
            EXPECT_EQ(rowsOfFile(replacement.before), before);
            ASSERT_TRUE(data.Refresh().ok());
            EXPECT_EQ(namesFromHere(data), QStringList({"Mirex", "Xylene"}))
                << "the list is the new file's";
        }
    }
}

// Another program may declare a column under one of SQLite's names for the row id, which then
// names that column: the rows are told apart by a name it leaves free.
TEST(DataControl, RowsAreToldApartWhenAColumnTakesANameOfTheRowId) {
    const QStringList declared[] = {{"_rowid_"}, {"rowid"}, {"OID"}, {"_ROWID_", "rowid"}};
    for (const QStringList& columns : declared) {
        SCOPED_TRACE(str(columns.join(", ")));
        TestDatabase db(kChemicalsFixture);
        for (const QString& column : columns) {
            db.exec(QStringLiteral("ALTER TABLE Chemicals ADD COLUMN \"%1\" INTEGER DEFAULT 1;")
                        .arg(column));
        }
        const QStringList before = db.dump("Chemicals");
        DataControl data;
        ASSERT_NO_FATAL_FAILURE(findOn(data, db, "Toluene", NameMatch::Exact));
        FieldValue w;
        ASSERT_TRUE(data.field("W", w).ok());
        EXPECT_EQ(w.number, 92.14) << "Toluene's own values";

        ASSERT_TRUE(data.Edit().ok());
        ASSERT_TRUE(data.setField("W", 1.0).ok());
        ASSERT_TRUE(data.Update().ok());
        QStringList expected = before;
        expected[1].replace("92.14", "1.0");
        EXPECT_EQ(db.dump("Chemicals"), expected) << "one row changed";
        ASSERT_TRUE(data.Delete().ok());
        expected.removeAt(1);
        EXPECT_EQ(db.dump("Chemicals"), expected) << "one row deleted";
    }
}

// A table whose rows cannot be told apart is not read, and never written.
TEST(DataControl, ATableWithoutUsableRowIdsIsNotRead) {
    const char* const tables[] = {
        R"(CREATE TABLE "Chemicals" ("ChemName" TEXT, "W" REAL, "rowid" INT, "oid" INT,
                                     "_rowid_" INT);
           INSERT INTO "Chemicals" VALUES ('Benzene', 78.11, 1, 1, 1);)",
        R"(CREATE TABLE "Chemicals" ("ChemName" TEXT PRIMARY KEY, "W" REAL) WITHOUT ROWID;
           INSERT INTO "Chemicals" VALUES ('Benzene', 78.11);)",
        R"(CREATE TABLE "Stored" ("ChemName" TEXT, "W" REAL);
           INSERT INTO "Stored" VALUES ('Benzene', 78.11);
           CREATE VIEW "Chemicals" AS SELECT * FROM "Stored";)",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        TestDatabase db(table);
        const QByteArray bytes = fileBytes(db.path());
        DataControl data;
        data.setDatabaseName(db.path());
        data.setRecordSource("Chemicals");
        const qb::Status read = data.Refresh();
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.errorText().contains("cannot be told apart")) << str(read.errorText());
        EXPECT_TRUE(data.isEOF());
        EXPECT_TRUE(data.names().isEmpty());
        EXPECT_FALSE(data.AddNew().ok());
        EXPECT_FALSE(data.Delete().ok());
        EXPECT_EQ(fileBytes(db.path()), bytes);
    }
}

// Permissions changed count as a change of the file: a file made writable is written from the
// next Refresh on.
TEST(DataControl, AFileMadeWritableIsWrittenFromTheNextRefresh) {
    TestDatabase db(kChemicalsFixture);
    DataControl data;
    {
        WriteProtection protection(db.path());
        openOn(data, db);
    }
    QFile::setPermissions(db.path(), QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(data.Refresh().ok());
    addRow(data, "Xylene", 106.17);
    EXPECT_EQ(db.dump("Chemicals").last(), "Xylene|106.17|NULL");
}
