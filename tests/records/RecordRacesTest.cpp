#include "BothSides.h"

#include <DatabaseRows.h>
#include <ModalSeam.h>
#include <OtherConnection.h>
#include <ProgramState.h>

#include <QFile>
#include <functional>

using namespace qb;
using namespace qb::testing;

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
        QStringList values(qsizetype(side().columns.size()), QStringLiteral("1"));
        values.prepend(QLatin1Char('\'') + name + QLatin1Char('\''));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
            .arg(quoted(side().table), quoted(columnNames()).join(QLatin1Char(',')),
                 values.join(QLatin1Char(',')));
    }

    // The last row goes and another record takes its rowid, as SQLite gives it out again.
    QString replaceLastRowSql() const {
        return deleteLastRowSql() + insertSql(QStringLiteral("Other Program Record"));
    }

    QString deleteLastRowSql() const {
        return QStringLiteral("DELETE FROM %1 WHERE _rowid_ = (SELECT max(_rowid_) FROM %1);")
            .arg(quoted(side().table));
    }

    // The table as the other program's SQL alone leaves it.
    QStringList rowsAfter(const QString& sql) {
        const QString copy = m_dir.filePath(QStringLiteral("expected.db"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(databasePath(), copy));
        qb::testing::execSql(copy, sql);
        return rowsOf(copy);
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
            editFirstValue("7");
            seam().actOnModal(s.messageDialog, [&](Form& dialog) {
                if (operation == Operation::Rename) {
                    typeInto(dialog, s.newNameBox, "Renamed Record");
                }
                click(dialog, operation == Operation::Rename ? "cmdDBMess2" : "cmdDBMess1");
            });
        }
        OtherConnection other(databasePath());
        seam().actOnModal(s.confirmation, [&](Form& confirmation) {
            m_typed = shown();
            m_expected = rowsAfter(otherSql);
            if (when == When::ConfirmationOpen) {
                other.exec(otherSql);
            } else {
                other.actDuringLockWait(controls().data, otherSql);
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
        QString otherSql;
    };
    const Case cases[] = {
        {"change, replaced while the dialog is open", Operation::Change, When::ConfirmationOpen,
         replaceLastRowSql()},
        {"change, replaced during the lock wait", Operation::Change, When::LockWait,
         replaceLastRowSql()},
        {"delete, replaced while the dialog is open", Operation::Delete, When::ConfirmationOpen,
         replaceLastRowSql()},
        {"delete, replaced during the lock wait", Operation::Delete, When::LockWait,
         replaceLastRowSql()},
        // not written back as a new row
        {"change, deleted during the lock wait", Operation::Change, When::LockWait,
         deleteLastRowSql()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        properties();
        const QString name = rows().last().section(QLatin1Char('|'), 0, 0);
        race(c.operation, c.when, c.otherSql);
        expectOneDatabaseBox(QStringLiteral("\"%1\" is no longer stored").arg(name));
        EXPECT_EQ(rows(), m_expected) << "the other program's record is written";
        ASSERT_TRUE(m_typed.has_value());
        EXPECT_EQ(shown().values, m_typed->values);
        expectChainEnded();
    }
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

// A sync tool puts another copy of the database in place, or points the link that the program
// opens at it, while the confirmation dialog is open or while the change waits for the lock
// another program holds. The file read before is never written. Before the write the change
// finds the record in the file now under the path, as it finds every record afresh; during the
// wait it writes nothing and the box says why. The list then shows that file's records, and the
// next change lands in it.
TEST_P(RecordRaces, AChangeWhileAnotherFileComesUnderThePathWritesOnlyThatFile) {
    enum class Swap { FileOverPath, LinkRepointed };
    struct Case {
        const char* what;
        Swap swap;
        When when;
    };
    const Case cases[] = {
        {"a file put in place, the dialog open", Swap::FileOverPath, When::ConfirmationOpen},
        {"a file put in place, in the lock wait", Swap::FileOverPath, When::LockWait},
        {"a link re-pointed, the dialog open", Swap::LinkRepointed, When::ConfirmationOpen},
        {"a link re-pointed, in the lock wait", Swap::LinkRepointed, When::LockWait},
    };
    const Side& s = GetParam();
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        const QString file = databasePath();
        const QString tag = QString::number(++made);
        const QString copy = m_dir.filePath(QStringLiteral("copy%1.db").arg(tag));
        ASSERT_TRUE(QFile::copy(file, copy));
        qb::testing::execSql(copy, deleteLastRowSql());
        // The file read first, where it stays after the swap.
        QString before = file;
        QString link;
        if (c.swap == Swap::LinkRepointed) {
            link = m_dir.filePath(QStringLiteral("link%1.db").arg(tag));
            ASSERT_TRUE(QFile::link(file, link));
            databasePath() = link;
        } else {
            before = m_dir.filePath(QStringLiteral("aside%1.db").arg(tag));
        }
        const auto swapIn = [&] {
            if (c.swap == Swap::FileOverPath) {
                putInPlace(copy, file, before);
            } else {
                repointLink(link, copy);
            }
        };
        properties();
        const QStringList stored = rows();
        const QStringList inPlace = rowsOf(copy);
        const auto change = [&](const std::function<void()>& inTheDialog, bool boxAfter) {
            pickItem(controls().form, controls().name.objectName(), 0);
            editFirstValue("7");
            seam().actOnModal(s.messageDialog, [](Form& dialog) { click(dialog, "cmdDBMess1"); });
            seam().actOnModal(s.confirmation, [&](Form& dialog) {
                inTheDialog();
                click(dialog, "cmdDB_OK");
            });
            if (boxAfter) {
                seam().answerMsgBox(mbOK);
            }
            click(controls().form, "cmdSave");
        };
        QStringList changed = inPlace;
        QStringList first = changed[0].split(QLatin1Char('|'));
        first[1] = QStringLiteral("7");
        changed[0] = first.join(QLatin1Char('|'));

        OtherConnection other(file);
        const bool waited = c.when == When::LockWait;
        change(
            [&] {
                if (waited) {
                    other.actDuringLockWait(controls().data, swapIn, OtherConnection::Lock::Write);
                } else {
                    swapIn();
                }
            },
            waited);
        controls().data.setBusyHandler({});
        if (waited) {
            expectOneDatabaseBox(QStringLiteral("Another file was put in place"));
            EXPECT_EQ(rows(), inPlace) << "the file now under the path is written";
        } else {
            EXPECT_TRUE(seam().msgBoxes().isEmpty());
            EXPECT_EQ(rows(), changed);
        }
        EXPECT_EQ(rowsOf(before), stored) << "the file read before is written";
        QStringList names;
        for (const QString& row : inPlace) {
            names.append(row.section(QLatin1Char('|'), 0, 0));
        }
        EXPECT_EQ(shown().list, names);
        expectChainEnded();

        if (waited) {
            change([] {}, false);
            EXPECT_EQ(rows(), changed);
        }
        EXPECT_EQ(rowsOf(before), stored);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, RecordRaces, ::testing::ValuesIn(bothSides()), sideName);
