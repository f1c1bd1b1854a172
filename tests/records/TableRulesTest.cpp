#include "BothSides.h"

#include <ModalSeam.h>

using namespace qb;
using namespace qb::testing;

// A table made elsewhere may have rules of its own that change other records when the program
// writes one: the write stands, as the table declares, and a box afterwards says that other
// records changed; the list shows the records as stored then.
class TableRules : public RecordTest {};

TEST_P(TableRules, AWriteThatChangesOtherRecordsSaysSoAndTheListIsTheFiles) {
    const Side& s = GetParam();
    // Each new record takes the place of the first one stored.
    execSql(QStringLiteral("CREATE TRIGGER Replacing AFTER INSERT ON %1 BEGIN DELETE FROM %1 "
                           "WHERE _rowid_ = (SELECT min(_rowid_) FROM %1); END;")
                .arg(quoted(side().table)));
    properties();
    QStringList texts = storedTexts(0);
    texts[0] = QStringLiteral("Added By Rule");
    typeTexts(texts);
    seam().actOnModal(s.confirmation, [](Form& dialog) { click(dialog, "cmdDB_OK"); });
    seam().answerMsgBox(mbOK);
    click(controls().form, "cmdSave");

    expectOneDatabaseBox(QStringLiteral("own rules changed other records as well"));
    EXPECT_TRUE(seam().msgBoxes().constFirst().prompt.contains(side().databaseName));
    QStringList names;
    for (const QString& row : rows()) {
        names.append(row.section(QLatin1Char('|'), 0, 0));
    }
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last(), texts[0]);
    EXPECT_EQ(names.size(), controls().name.ListCount());
    EXPECT_EQ(shown().list, names) << "the first record is listed no more";
    EXPECT_EQ(shown().name, texts[0]);
    expectChainEnded();

    // A later operation that writes nothing says nothing of the rules.
    typeInto(controls().form, controls().name.objectName(), QStringLiteral("Never Stored"));
    seam().actOnModal(s.confirmation, [](Form& dialog) { click(dialog, "cmdDB_OK"); });
    click(controls().form, "cmdDelete");
    EXPECT_EQ(seam().msgBoxes().size(), 1);
    EXPECT_EQ(shown().list, names);
}

INSTANTIATE_TEST_SUITE_P(BothSides, TableRules, ::testing::ValuesIn(bothSides()), sideName);
