#include "BothSides.h"

#include <ComboBox.h>
#include <DatabaseDamage.h>
#include <FileBytes.h>
#include <ModalSeam.h>
#include <OtherConnection.h>
#include <ProgramState.h>
#include <WindowRegistry.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <optional>

using namespace qb;
using namespace qb::testing;

class RecordFaults : public RecordTest {
protected:
    enum class Operation { Add, Change, Delete };

    // Brings the chain to the confirmation dialog of the operation, where `confirm` acts.
    void confirmWith(Operation operation, const std::function<void(Form&)>& confirm) {
        const Side& s = GetParam();
        switch (operation) {
        case Operation::Add:
            typeInto(controls().form, controls().name.objectName(), "A record of its own");
            seam().actOnModal(s.confirmation, confirm);
            seam().answerMsgBox(mbOK);
            click(controls().form, "cmdSave");
            break;
        case Operation::Change:
            editFirstValue("7");
            seam().actOnModal(s.messageDialog, [](Form& dialog) { click(dialog, "cmdDBMess1"); });
            seam().actOnModal(s.confirmation, confirm);
            seam().answerMsgBox(mbOK);
            click(controls().form, "cmdSave");
            break;
        case Operation::Delete:
            seam().actOnModal(s.confirmation, confirm);
            seam().answerMsgBox(mbOK);
            click(controls().form, "cmdDelete");
            break;
        }
    }
};

// A write the database does not take (another program holds the lock, the table refuses
// the row): one box, and neither the file nor the dialog changes.
TEST_P(RecordFaults, AFailedWriteShowsTheBoxAndLeavesTheDialogAndTheFileAsTheyWere) {
    struct Case {
        const char* what;
        Operation operation;
        bool locked; // else refused by the table
        const char* promptPart;
    };
    const Case cases[] = {
        {"add, locked", Operation::Add, true, "locked"},
        {"change, locked", Operation::Change, true, "locked"},
        {"delete, locked", Operation::Delete, true, "locked"},
        {"add, refused", Operation::Add, false, "refused by the table"},
        {"change, refused", Operation::Change, false, "refused by the table"},
        {"delete, refused", Operation::Delete, false, "refused by the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        if (!c.locked) {
            for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
                execSql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE %1 ON %2 BEGIN SELECT "
                                       "RAISE(ABORT, 'refused by the table'); END;")
                            .arg(QLatin1String(event), quoted(side().table)));
            }
        }
        properties();
        waitBriefly();
        const QStringList before = rows();
        std::optional<Shown> typed;
        confirmWith(c.operation, [&](Form& confirmation) {
            typed = shown();
            std::optional<OtherConnection> lock;
            if (c.locked) {
                lock.emplace(databasePath());
                lock->holdWriteLock();
            }
            click(confirmation, "cmdDB_OK");
        });
        expectOneDatabaseBox(QString::fromLatin1(c.promptPart));
        ASSERT_TRUE(typed.has_value());
        EXPECT_EQ(shown(), *typed);
        EXPECT_EQ(rows(), before);
        expectChainEnded();
    }
}

// The hourglass of the write ends before the box that says it failed.
TEST_P(RecordFaults, TheBoxOfAFailedWriteComesWithTheDefaultPointer) {
    startAfresh();
    properties();
    waitBriefly();
    confirmWith(Operation::Add, [&](Form& confirmation) {
        const OtherConnection lock(databasePath());
        lock.holdWriteLock();
        click(confirmation, "cmdDB_OK");
    });
    expectOneDatabaseBox(QStringLiteral("locked"));
    ASSERT_EQ(seam().msgBoxes().size(), 1);
    EXPECT_EQ(seam().msgBoxes().front().pointer, MousePointer::Default);
    EXPECT_EQ(mousePointer(), MousePointer::Default);
}

// Another program removes the row while the user decides: the change or deletion says so,
// never a silent success; the dialog keeps its name and values, and its list is the table's
// as it now stands.
TEST_P(RecordFaults, AChangeOrDeletionOfARowRemovedMeanwhileSaysItIsNoLongerStored) {
    for (const Operation operation : {Operation::Change, Operation::Delete}) {
        SCOPED_TRACE(operation == Operation::Change ? "change" : "delete");
        startAfresh();
        properties();
        QStringList left = rows();
        const QString name = left.takeFirst().section(QLatin1Char('|'), 0, 0);
        std::optional<Shown> before;
        confirmWith(operation, [&](Form& confirmation) {
            before = shown();
            execSql(QStringLiteral("DELETE FROM %1 WHERE rowid = 1;").arg(quoted(side().table)));
            click(confirmation, "cmdDB_OK");
        });
        expectOneDatabaseBox(QStringLiteral("\"%1\" is no longer stored").arg(name));
        ASSERT_TRUE(before.has_value());
        Shown expected = *before;
        expected.list.removeFirst();
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(rows(), left);
        expectChainEnded();
    }
}

// Gone before the confirmation dialog could show its stored values: the box, and no dialog.
TEST_P(RecordFaults, ADeletionFromTheDatabaseOfARowGoneBeforeItIsShownSaysSo) {
    properties();
    editFirstValue("7");
    const Shown before = shown();
    seam().actOnModal(GetParam().messageDialog, [&](Form& dialog) {
        execSql(QStringLiteral("DELETE FROM %1 WHERE rowid = 1;").arg(quoted(side().table)));
        click(dialog, "cmdDBMess1");
    });
    seam().answerMsgBox(mbOK);
    click(controls().form, "cmdDelete");
    expectOneDatabaseBox(QStringLiteral("is no longer stored"));
    EXPECT_EQ(seam().modalsShown(), QStringList{GetParam().messageDialog});
    EXPECT_EQ(shown(), before);
    expectChainEnded();
}

TEST_P(RecordFaults, ARenameWhoseSearchFailsEndsTheChain) {
    properties();
    editFirstValue("7");
    seam().actOnModal(GetParam().messageDialog, [&](Form& dialog) {
        ASSERT_TRUE(QFile::remove(databasePath()));
        typeInto(dialog, GetParam().newNameBox, "Another name");
        click(dialog, "cmdDBMess2");
    });
    seam().answerMsgBox(mbOK);
    click(controls().form, "cmdSave");
    expectOneDatabaseBox(QStringLiteral("unable to open"));
    EXPECT_EQ(seam().modalsShown(), QStringList{GetParam().messageDialog});
    expectChainEnded();
}

// A stored value that is no number: picking the record shows its own readable values and
// empties the rest, says which, and never shows the values of the record shown before.
// Validation then refuses OK on the empty box; the record can still be deleted.
TEST_P(RecordFaults, ARowWithAnUnusableValueShowsWhatCanBeReadAndCanStillBeDeleted) {
    for (const char* stored : {"NULL", "'not a number'"}) {
        SCOPED_TRACE(stored);
        startAfresh();
        const QString column = side().columns[1].column;
        execSql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = 2;")
                    .arg(quoted(side().table), quoted(column), QLatin1String(stored)));
        const QStringList before = rows();
        QStringList expected = storedTexts(1);
        expected[2] = QString();
        Form& w = properties();
        seam().answerMsgBox(mbOK);
        pickItem(w, controls().name.objectName(), 1);
        expectOneDatabaseBox(QStringLiteral("\"%1\"").arg(expected[0]));
        EXPECT_TRUE(seam().msgBoxes().value(0).prompt.contains(side().columns[1].quantity));
        const Shown picked = shown();
        EXPECT_EQ(picked.name, expected[0]);
        EXPECT_EQ(picked.values, expected.mid(1));
        EXPECT_EQ(picked.list.size(), before.size());

        seam().answerMsgBox(mbOK);
        click(w, GetParam().okButton);
        ASSERT_EQ(seam().msgBoxes().size(), 2);
        EXPECT_EQ(seam().msgBoxes()[1].title, "Incomplete Field");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), &controls().values[1].box.widget());
        EXPECT_EQ(rows(), before);

        seam().actOnModal(GetParam().confirmation, [&](Form& dialog) {
            EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase);
            EXPECT_EQ(control<Label>(dialog, GetParam().confirmValues[1])->Caption(), QString());
            click(dialog, "cmdDB_OK");
        });
        click(w, "cmdDelete");
        QStringList left = before;
        left.removeAt(1);
        EXPECT_EQ(rows(), left);
        expectChainEnded();
    }
}

// The first row is shown at Load, before the dialog is up: its box comes over the dialog.
TEST_P(RecordFaults, AnUnusableFirstRowIsReportedOnceTheDialogIsUp) {
    const QString column = side().columns[1].column;
    execSql(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE rowid = 1;")
                .arg(quoted(side().table), quoted(column)));
    const QString name = storedTexts(0).first();
    side().properties();
    EXPECT_TRUE(seam().msgBoxes().isEmpty());
    seam().answerMsgBox(mbOK);
    properties();
    expectOneDatabaseBox(QStringLiteral("\"%1\"").arg(name));
    EXPECT_EQ(shown().values.value(1), QString());
}

// A file that cannot be read as the side's database is named with its reason as the dialog
// opens; the dialog then has no records, takes typed values and OK, and never writes the file.
TEST_P(RecordFaults, ADatabaseThatCannotBeReadIsReportedAsTheDialogOpensAndNeverWritten) {
    const QString table = quoted(side().table);
    const QString last = quoted(side().columns.back().column);
    QStringList nameSecond = quoted(columnNames());
    nameSecond.swapItemsAt(0, 1);
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* reason;
    };
    const auto writeFile = [this](const QByteArray& bytes) {
        QFile file(databasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const Case cases[] = {
        {"missing", [this] { ASSERT_TRUE(QFile::remove(databasePath())); }, "unable to open"},
        {"empty", [&] { writeFile(QByteArray()); }, "no such table"},
        {"truncated",
         [&] {
             const QByteArray whole = fileBytes(databasePath());
             writeFile(whole.left(whole.size() / 2));
         },
         "malformed"},
        {"random bytes",
         [&] {
             QByteArray noise(8192, '\0');
             QRandomGenerator generator(16);
             for (char& byte : noise) {
                 byte = static_cast<char>(generator.bounded(256));
             }
             writeFile(noise);
         },
         "not a database"},
        {"no table", [&] { execSql(QStringLiteral("DROP TABLE %1;").arg(table)); },
         "no such table"},
        {"a column missing",
         [&] { execSql(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;").arg(table, last)); },
         "has no column"},
        {"the name not first",
         [&] {
             execSql(QStringLiteral("CREATE TABLE moved AS SELECT %2 FROM %1;"
                                    "DROP TABLE %1; ALTER TABLE moved RENAME TO %1;")
                         .arg(table, nameSecond.join(QStringLiteral(", "))));
         },
         "first column"},
        {"every name of the row id a column's",
         [&] {
             for (const char* column : {"rowid", "oid", "_rowid_"}) {
                 execSql(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 INTEGER DEFAULT 1;")
                             .arg(table, QLatin1String(column)));
             }
         },
         "cannot be told apart"},
        {"without row ids",
         [&] {
             const QStringList columns = quoted(columnNames());
             execSql(QStringLiteral("CREATE TABLE moved (%2, PRIMARY KEY (%3)) WITHOUT ROWID;"
                                    "INSERT INTO moved SELECT * FROM %1;"
                                    "DROP TABLE %1; ALTER TABLE moved RENAME TO %1;")
                         .arg(table, columns.join(QStringLiteral(", ")), columns[0]));
         },
         "cannot be told apart"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        QStringList typed = storedTexts(0);
        typed[0] = QStringLiteral("Typed by hand");
        ASSERT_NO_FATAL_FAILURE(c.damage());
        const bool existed = QFile::exists(databasePath());
        const QByteArray bytes = existed ? fileBytes(databasePath()) : QByteArray();

        side().properties();
        EXPECT_TRUE(seam().msgBoxes().isEmpty()) << "the box comes only over the dialog";
        seam().answerMsgBox(mbOK);
        Form& w = properties();
        expectOneDatabaseBox(QString::fromLatin1(c.reason));
        EXPECT_TRUE(
            seam().msgBoxes().value(0).prompt.contains(QDir::toNativeSeparators(databasePath())));
        EXPECT_EQ(shown(), (Shown{QString(), {}, QStringList(qsizetype(side().columns.size()))}));

        typeTexts(typed);
        seam().answerMsgBox(mbOK);
        click(w, "cmdSave");
        seam().answerMsgBox(mbOK);
        click(w, "cmdDelete");
        ASSERT_EQ(seam().msgBoxes().size(), 3);
        for (const int box : {1, 2}) {
            EXPECT_EQ(seam().msgBoxes()[box].title, side().databaseTitle);
        }
        EXPECT_TRUE(seam().modalsShown().isEmpty());
        expectChainEnded();
        click(w, GetParam().okButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(GetParam().acceptedName(), typed[0]);

        ASSERT_EQ(QFile::exists(databasePath()), existed);
        if (existed) {
            EXPECT_EQ(fileBytes(databasePath()), bytes);
        }
    }
}

// A file damaged inside a page, not at its boundary, found as the dialog opens or at the next
// read after: named unreadable with its list empty, and neither Save (to change a stored record
// or to add one) nor Delete ever writes it, even for a record stored before the damage.
TEST_P(RecordFaults, AFileDamagedInsideAPageIsReadNoMoreAndNeverWritten) {
    QStringList values(qsizetype(side().columns.size()), QStringLiteral("1.5 + i"));
    values.prepend(QStringLiteral("printf('Generated Record %05d', i)"));
    const QString sixHundredRows =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                       "600) INSERT INTO %1 (%2) SELECT %3 FROM n;")
            .arg(quoted(side().table), quoted(columnNames()).join(QLatin1Char(',')),
                 values.join(QLatin1Char(',')));
    const auto randomPage = [this] {
        ASSERT_GT(QFile(databasePath()).size(), 11 * 4096);
        ASSERT_NO_FATAL_FAILURE(writeRandomPage(databasePath(), 9));
    };
    const auto cutMidPage = [this] {
        // inside the last page
        ASSERT_NO_FATAL_FAILURE(
            cutInsidePage(databasePath(), int(QFile(databasePath()).size() / 4096) - 1));
    };
    struct Case {
        const char* what;
        bool manyRows;
        std::function<void()> damage;
        bool afterOpening;
    };
    const Case cases[] = {
        {"a page of random bytes among 600 rows", true, randomPage, false},
        {"cut off in the middle of a page", false, cutMidPage, false},
        {"a page of random bytes once the dialog is open", true, randomPage, true},
        {"cut off once the dialog is open", false, cutMidPage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        if (c.manyRows) {
            execSql(sixHundredRows);
        }
        const QStringList first = storedTexts(0);
        if (c.afterOpening) {
            properties();
            ASSERT_GT(shown().list.size(), 1);
            ASSERT_NO_FATAL_FAILURE(c.damage());
        } else {
            ASSERT_NO_FATAL_FAILURE(c.damage());
            seam().answerMsgBox(mbOK);
            properties();
            expectOneDatabaseBox(QStringLiteral("damaged"));
            EXPECT_TRUE(shown().list.isEmpty());
        }
        const QByteArray bytes = fileBytes(databasePath());
        QStringList changed = first;
        changed[1] = QStringLiteral("7");
        QStringList added = first;
        added[0] = QStringLiteral("Not Stored Before");
        Form& w = controls().form;
        for (const QStringList& typed : {changed, added, first}) {
            seam().answerMsgBox(mbOK);
            typeTexts(typed);
            click(w, typed == first ? "cmdDelete" : "cmdSave");
        }
        const QList<MsgBoxCall>& boxes = seam().msgBoxes();
        ASSERT_EQ(boxes.size(), c.afterOpening ? 3 : 4);
        for (const MsgBoxCall& box : boxes) {
            EXPECT_EQ(box.title, side().databaseTitle);
            EXPECT_TRUE(box.prompt.contains(QStringLiteral("damaged"))) << box.prompt.toStdString();
        }
        EXPECT_TRUE(seam().modalsShown().isEmpty());
        EXPECT_TRUE(shown().list.isEmpty());
        EXPECT_EQ(fileBytes(databasePath()), bytes) << "the damaged file is written";
        expectChainEnded();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, RecordFaults, ::testing::ValuesIn(bothSides()), sideName);
