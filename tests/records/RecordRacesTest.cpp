#include "BothSides.h"

#include <DatabaseRows.h>
#include <ModalSeam.h>
#include <ProgramState.h>

#include <QFile>
#include <sqlite3.h>

using namespace qb;
using namespace qb::testing;

namespace {

// Another program with its own connection to the database file.
class OtherProgram {
public:
    explicit OtherProgram(const QString& path) {
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &m_db), SQLITE_OK);
    }
    ~OtherProgram() { sqlite3_close(m_db); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void exec(const QString& sql) const {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << "SQL failed: " << error;
            sqlite3_free(error);
        }
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Another program changes the table between the dialogs' steps: while the confirmation
// dialog is open, or while its write waits for the lock the other program holds (the wait
// hands over to the other program, which commits: no sleeping). The write's own transaction
// checks the table as it then stands; nothing of the other program's is overwritten.
class RecordRaces : public RecordTest {
protected:
    enum class Operation { Change, Delete, Add, Rename };
    enum class When { ConfirmationOpen, LockWait };

    // A record of the other program's, every value 1.
    QString insertSql(const QString& name) const {
        QStringList columns{quoted(side().nameColumn)};
        QStringList values{QLatin1Char('\'') + name + QLatin1Char('\'')};
        for (const RecordColumn& value : side().columns) {
            columns.append(quoted(value.column));
            values.append(QStringLiteral("1"));
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
            .arg(quoted(side().table), columns.join(QLatin1Char(',')),
                 values.join(QLatin1Char(',')));
    }

    // The last row goes and another record takes its rowid, as SQLite gives it out again.
    QString replaceLastRowSql() const {
        return QStringLiteral("DELETE FROM %1 WHERE _rowid_ = (SELECT max(_rowid_) FROM %1);")
                   .arg(quoted(side().table)) +
               insertSql(QStringLiteral("Other Program Record"));
    }

    // The table as the other program's SQL alone leaves it.
    QStringList rowsAfter(const QString& sql) {
        const QString copy = m_dir.filePath(QStringLiteral("expected.db"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(databasePath(), copy));
        qb::testing::execSql(copy, sql);
        QStringList columns{side().nameColumn};
        for (const RecordColumn& value : side().columns) {
            columns.append(value.column);
        }
        return tableRows(copy, side().table, columns);
    }

    // Brings the operation to its confirmation dialog, where the other program acts, then
    // presses the dialog's action button.
    void race(Operation operation, When when, const QString& otherSql) {
        const Side& s = GetParam();
        Form& w = controls().form;
        const int last = controls().name.ListCount() - 1;
        switch (operation) {
        case Operation::Change:
        case Operation::Delete:
            pickItem(w, controls().name.objectName(), last);
            break;
        case Operation::Add:
            typeInto(w, controls().name.objectName(), "Added Twice");
            break;
        case Operation::Rename:
            break;
        }
        if (operation == Operation::Change || operation == Operation::Rename) {
            typeInto(w, controls().values.front().box.widget().objectName(), "7");
            seam().actOnModal(s.messageDialog, [&](Form& dialog) {
                if (operation == Operation::Rename) {
                    typeInto(dialog, s.newNameBox, "Renamed Record");
                }
                click(dialog, operation == Operation::Rename ? "cmdDBMess2" : "cmdDBMess1");
            });
        }
        OtherProgram other(databasePath());
        seam().actOnModal(s.confirmation, [&](Form& confirmation) {
            m_typed = shown();
            m_expected = rowsAfter(otherSql);
            if (when == When::ConfirmationOpen) {
                other.exec(otherSql);
            } else {
                other.exec(QStringLiteral("BEGIN IMMEDIATE;") + otherSql);
                controls().data.setBusyHandler([&other](int) {
                    other.exec(QStringLiteral("COMMIT;"));
                    return true;
                });
            }
            click(confirmation, "cmdDB_OK");
        });
        seam().answerMsgBox(mbOK);
        click(w, operation == Operation::Delete ? "cmdDelete" : "cmdSave");
        controls().data.setBusyHandler({});
    }

    std::optional<Shown> m_typed;
    QStringList m_expected;
};

TEST_P(RecordRaces, AChangeOrDeletionOfARowReplacedMeanwhileWritesNothingAndSaysItIsGone) {
    struct Case {
        const char* what;
        Operation operation;
        When when;
    };
    const Case cases[] = {
        {"change, replaced while the dialog is open", Operation::Change, When::ConfirmationOpen},
        {"change, replaced during the lock wait", Operation::Change, When::LockWait},
        {"delete, replaced while the dialog is open", Operation::Delete, When::ConfirmationOpen},
        {"delete, replaced during the lock wait", Operation::Delete, When::LockWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        properties();
        const QString name = rows().last().section(QLatin1Char('|'), 0, 0);
        race(c.operation, c.when, replaceLastRowSql());
        expectOneDatabaseBox(QStringLiteral("\"%1\" is no longer stored").arg(name));
        EXPECT_EQ(rows(), m_expected) << "the other program's record is written";
        ASSERT_TRUE(m_typed.has_value());
        EXPECT_EQ(shown().values, m_typed->values);
        expectChainEnded();
    }
}

TEST_P(RecordRaces, ARowDeletedDuringTheLockWaitIsNotWrittenBack) {
    startAfresh();
    properties();
    const QString name = rows().last().section(QLatin1Char('|'), 0, 0);
    race(Operation::Change, When::LockWait,
         QStringLiteral("DELETE FROM %1 WHERE _rowid_ = (SELECT max(_rowid_) FROM %1);")
             .arg(quoted(side().table)));
    expectOneDatabaseBox(QStringLiteral("\"%1\" is no longer stored").arg(name));
    EXPECT_EQ(rows(), m_expected);
    expectChainEnded();
}

// The name is added by the other program, in another letter case, after the search found it
// free: the addition stores nothing and says the record exists.
TEST_P(RecordRaces, AnAdditionOfANameAddedMeanwhileStoresNothingAndSaysItExists) {
    struct Case {
        const char* what;
        Operation operation;
        When when;
        QString name;
    };
    const Case cases[] = {
        {"add, while the dialog is open", Operation::Add, When::ConfirmationOpen, "ADDED TWICE"},
        {"add, during the lock wait", Operation::Add, When::LockWait, "added twice"},
        {"rename, while the dialog is open", Operation::Rename, When::ConfirmationOpen,
         "renamed record"},
        {"rename, during the lock wait", Operation::Rename, When::LockWait, "RENAMED RECORD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        properties();
        race(c.operation, c.when, insertSql(c.name));
        const QList<MsgBoxCall>& boxes = seam().msgBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].title, prog().msg.*side().existsTitle);
        EXPECT_EQ(boxes[0].prompt, prog().msg.*side().existsPrompt);
        EXPECT_EQ(rows(), m_expected) << "a second record of the name is stored";
        ASSERT_TRUE(m_typed.has_value());
        EXPECT_EQ(shown().values, m_typed->values);
        expectChainEnded();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, RecordRaces, ::testing::ValuesIn(bothSides()), sideName);
