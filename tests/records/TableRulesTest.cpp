#include "BothSides.h"

#include <ModalSeam.h>

using namespace qb;
using namespace qb::testing;

// A table made elsewhere may have rules of its own that change other records when the program
// writes one, or that do not keep the record written: the write stands, as the table declares,
// and a box afterwards says what the rules did; the list shows the records as stored then.
class TableRules : public RecordTest {};

TEST_P(TableRules, AWriteTheTablesRulesWentBeyondSaysSoAndTheListIsTheFiles) {
    enum class Operation { Add, Delete };
    struct Case {
        const char* what;
        // A trigger's event and statements: {table} the table, {columns} its columns and {old}
        // their values in the row deleted.
        const char* rule;
        Operation operation;
        bool takenAway;     // the record written
        bool othersChanged; // or put back, after a deletion
        QStringList (*stored)(const QStringList& before, const QString& added);
    };
    const Case cases[] = {
        {"each new record takes the place of the first one stored",
         "AFTER INSERT ON {table} BEGIN "
         "DELETE FROM {table} WHERE _rowid_ = (SELECT min(_rowid_) FROM {table});",
         Operation::Add, false, true,
         [](const QStringList& before, const QString& added) {
             return before.mid(1) + QStringList{added};
         }},
        {"a deleted record is put back under its row id",
         "AFTER DELETE ON {table} BEGIN "
         "INSERT INTO {table} (_rowid_, {columns}) VALUES (old._rowid_, {old});",
         Operation::Delete, false, true,
         [](const QStringList& before, const QString&) { return before; }},
        {"a new record is taken away again",
         "AFTER INSERT ON {table} BEGIN DELETE FROM {table} WHERE _rowid_ = new._rowid_;",
         Operation::Add, true, false,
         [](const QStringList& before, const QString&) { return before; }},
        {"a new record is taken away again, and the first one stored with it",
         "AFTER INSERT ON {table} BEGIN DELETE FROM {table} "
         "WHERE _rowid_ IN (new._rowid_, (SELECT min(_rowid_) FROM {table}));",
         Operation::Add, true, true,
         [](const QStringList& before, const QString&) { return before.mid(1); }},
    };
    const Side& s = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        const QStringList columns = quoted(columnNames());
        QStringList old;
        for (const QString& column : columns) {
            old.append(QStringLiteral("old.") + column);
        }
        execSql(QStringLiteral("CREATE TRIGGER Rule %1 END;")
                    .arg(QString::fromLatin1(c.rule)
                             .replace(QLatin1String("{table}"), quoted(side().table))
                             .replace(QLatin1String("{columns}"), columns.join(QLatin1Char(',')))
                             .replace(QLatin1String("{old}"), old.join(QLatin1Char(',')))));
        properties();
        const QStringList names = namesOf(rows());
        QStringList texts = storedTexts(0);
        texts[0] = QStringLiteral("Added By Rule");
        if (c.operation == Operation::Add) {
            typeTexts(texts);
        }
        seam().actOnModal(s.confirmation, [](Form& dialog) { click(dialog, "cmdDB_OK"); });
        seam().answerMsgBox(mbOK);
        click(controls().form, c.operation == Operation::Add ? "cmdSave" : "cmdDelete");

        ASSERT_NO_FATAL_FAILURE(
            expectOneDatabaseBox(QStringLiteral("The %1's own rules ").arg(side().databaseName)));
        const QString& prompt = seam().msgBoxes().constFirst().prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("The list shows the records as they are "
                                                   "stored now.")));
        const QString notKept =
            QStringLiteral("did not keep the %1 \"%2\"").arg(side().recordName, texts[0]);
        EXPECT_EQ(prompt.contains(notKept), c.takenAway) << prompt.toStdString();
        EXPECT_EQ(prompt.contains(QLatin1String("changed other records as well")), c.othersChanged)
            << prompt.toStdString();
        const QStringList stored = namesOf(rows());
        EXPECT_EQ(stored, c.stored(names, texts[0])) << "the rule did as declared";
        EXPECT_EQ(shown().list, stored) << "the list is the file's";
        expectChainEnded();

        // A later operation that writes nothing says nothing of the rules.
        typeInto(controls().form, controls().name.objectName(), QStringLiteral("Never Stored"));
        seam().actOnModal(s.confirmation, [](Form& dialog) { click(dialog, "cmdDB_OK"); });
        click(controls().form, "cmdDelete");
        EXPECT_EQ(seam().msgBoxes().size(), 1);
        EXPECT_EQ(shown().list, stored);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, TableRules, ::testing::ValuesIn(bothSides()), sideName);
