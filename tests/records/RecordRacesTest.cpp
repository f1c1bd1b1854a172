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

    // How a sync tool puts another copy of the database under the path the program opens.
    enum class Swap { FileOverPath, LinkRepointed };

    // A copy of the database in use without its last record, ready to be put under the path;
    // for a link, the path in use becomes a link to the file. The file read before stays
    // reachable as `before`.
    struct OtherCopy {
        Swap swap;
        QString file; // the database file in use
        QString copy;
        QString before;
        QString link;

        void swapIn() const {
            if (swap == Swap::FileOverPath) {
                putInPlace(copy, file, before);
            } else {
                repointLink(link, copy);
            }
        }
    };

    OtherCopy otherCopy(Swap swap) {
        const QString tag = QString::number(++m_made);
        OtherCopy other{swap,
                        databasePath(),
                        m_dir.filePath(QStringLiteral("copy%1.db").arg(tag)),
                        databasePath(),
                        {}};
        EXPECT_TRUE(QFile::copy(other.file, other.copy));
        qb::testing::execSql(other.copy, deleteLastRowSql());
        if (swap == Swap::LinkRepointed) {
            other.link = m_dir.filePath(QStringLiteral("link%1.db").arg(tag));
            EXPECT_TRUE(QFile::link(other.file, other.link));
            databasePath() = other.link;
        } else {
            other.before = m_dir.filePath(QStringLiteral("aside%1.db").arg(tag));
        }
        return other;
    }

    static const char* swapName(Swap swap) {
        return swap == Swap::FileOverPath ? "a file put in place" : "a link re-pointed";
    }

    std::optional<Shown> m_typed;
    QStringList m_expected;
    int m_made = 0;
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
// opens at it, while the confirmation dialog is open or while the write waits for the lock
// another program holds. The file read before is never written. A change or deletion acts only
// on the record confirmed, which is that file's: it writes nothing in the other file either,
// and the box says why. An addition before its write stores what was typed in the file now
// under the path, after its checks there. The list then shows that file's records, and the
// next change lands in it.
TEST_P(RecordRaces, AWriteWhileAnotherFileComesUnderThePathWritesOnlyWhatWasConfirmed) {
    const Operation operations[] = {Operation::Change, Operation::Delete, Operation::Add};
    const Swap swaps[] = {Swap::FileOverPath, Swap::LinkRepointed};
    const When whens[] = {When::ConfirmationOpen, When::LockWait};
    const Side& s = GetParam();
    for (const Operation operation : operations) {
        for (const Swap swap : swaps) {
            for (const When when : whens) {
                SCOPED_TRACE(operation == Operation::Change   ? "change"
                             : operation == Operation::Delete ? "delete"
                                                              : "add");
                SCOPED_TRACE(swapName(swap));
                SCOPED_TRACE(when == When::LockWait ? "in the lock wait" : "the dialog open");
                startAfresh();
                const OtherCopy other = otherCopy(swap);
                properties();
                const QStringList stored = rows();
                const QStringList inPlace = rowsOf(other.copy);
                const QString added = QStringLiteral("Added In Place");
                const auto write = [&](Operation what, const std::function<void()>& inTheDialog,
                                       bool boxAfter) {
                    if (what == Operation::Add) {
                        typeInto(controls().form, controls().name.objectName(), added);
                    } else {
                        pickItem(controls().form, controls().name.objectName(), 0);
                    }
                    if (what == Operation::Change) {
                        editFirstValue("7");
                        seam().actOnModal(s.messageDialog,
                                          [](Form& dialog) { click(dialog, "cmdDBMess1"); });
                    }
                    seam().actOnModal(s.confirmation, [&](Form& dialog) {
                        inTheDialog();
                        click(dialog, "cmdDB_OK");
                    });
                    if (boxAfter) {
                        seam().answerMsgBox(mbOK);
                    }
                    click(controls().form, what == Operation::Delete ? "cmdDelete" : "cmdSave");
                };
                QStringList changed = inPlace;
                QStringList first = changed[0].split(QLatin1Char('|'));
                first[1] = QStringLiteral("7");
                changed[0] = first.join(QLatin1Char('|'));
                QStringList addedRow = inPlace[0].split(QLatin1Char('|'));
                addedRow[0] = added;

                OtherConnection lock(other.file);
                const bool waited = when == When::LockWait;
                const bool refused = waited || operation != Operation::Add;
                write(
                    operation,
                    [&] {
                        if (waited) {
                            lock.actDuringLockWait(
                                controls().data, [&] { other.swapIn(); },
                                OtherConnection::Lock::Write);
                        } else {
                            other.swapIn();
                        }
                    },
                    refused);
                controls().data.setBusyHandler({});
                if (refused) {
                    expectOneDatabaseBox(QStringLiteral("Another file was put in place"));
                    EXPECT_EQ(rows(), inPlace) << "the file now under the path is written";
                } else {
                    EXPECT_TRUE(seam().msgBoxes().isEmpty());
                    EXPECT_EQ(rows(), inPlace + QStringList{addedRow.join(QLatin1Char('|'))});
                }
                EXPECT_EQ(rowsOf(other.before), stored) << "the file read before is written";
                EXPECT_EQ(shown().list, namesOf(rows()));
                expectChainEnded();

                if (refused) {
                    write(
                        Operation::Change, [] {}, false);
                    EXPECT_EQ(seam().msgBoxes().size(), 1) << "no box comes after the first";
                    EXPECT_EQ(rows(), changed);
                }
                EXPECT_EQ(rowsOf(other.before), stored);
            }
        }
    }
}

// The list is older than the file: another program deleted the record picked, or put another
// copy of the database without it under the path. The pick says that the record is no longer
// stored, and the dialog shows the file's list and its first record, as after a deletion,
// instead of the values of the record shown before under the name picked.
TEST_P(RecordRaces, APickOfARecordNoLongerStoredSaysSoAndShowsTheFirstRecord) {
    const std::optional<Swap> ways[] = {std::nullopt, Swap::FileOverPath, Swap::LinkRepointed};
    for (const std::optional<Swap>& way : ways) {
        SCOPED_TRACE(way ? swapName(*way) : "deleted by another program");
        startAfresh();
        std::optional<OtherCopy> other;
        if (way) {
            other = otherCopy(*way);
        }
        properties();
        const int last = controls().name.ListCount() - 1;
        const QString gone = controls().name.List(last);
        pickItem(controls().form, controls().name.objectName(), last - 1);
        ASSERT_EQ(shown().values, storedTexts(last - 1).mid(1));
        if (other) {
            other->swapIn();
        } else {
            execSql(deleteLastRowSql());
        }
        seam().answerMsgBox(mbOK);
        pressKey(controls().form, Qt::Key_Down);
        expectOneDatabaseBox(QStringLiteral("\"%1\" is no longer stored").arg(gone));
        const QStringList names = namesOf(rows());
        ASSERT_FALSE(names.contains(gone));
        EXPECT_EQ(shown().list, names);
        EXPECT_EQ(shown().name, names.value(0));
        EXPECT_EQ(shown().values, storedTexts(0).mid(1));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, RecordRaces, ::testing::ValuesIn(bothSides()), sideName);
