#include "BothSides.h"

#include <ModalSeam.h>

using namespace qb;
using namespace qb::testing;

// A table made elsewhere holds a record's name twice, in two letter cases: each is its own
// record, picked, changed and deleted as itself; a name typed in a third case still finds the
// first of them.
class CaseTwins : public RecordTest {
protected:
    // The first stored record's twin, its name in capitals and its first value doubled, added
    // as the last row.
    void addTwin() {
        m_original = rows().first();
        const QString name = m_original.section(QLatin1Char('|'), 0, 0);
        m_twinName = name.toUpper();
        ASSERT_NE(m_twinName, name);
        const QStringList columns = quoted(columnNames());
        QStringList select = columns;
        select[0] = QStringLiteral("upper(%1)").arg(columns[0]);
        select[1] = QStringLiteral("%1 * 2").arg(columns[1]);
        execSql(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 = '%5';")
                    .arg(quoted(side().table), columns.join(QLatin1Char(',')),
                         select.join(QLatin1Char(',')), columns[0], name));
        m_twin = rows().last();
        ASSERT_TRUE(m_twin.startsWith(m_twinName + QLatin1Char('|')));
    }

    // Saves the values shown, as a change of the record the search finds.
    void saveAsChange() {
        seam().actOnModal(GetParam().messageDialog,
                          [](Form& dialog) { click(dialog, QStringLiteral("cmdDBMess1")); });
        seam().actOnModal(GetParam().confirmation,
                          [](Form& dialog) { click(dialog, QStringLiteral("cmdDB_OK")); });
        click(controls().form, QStringLiteral("cmdSave"));
    }

    QString m_original;
    QString m_twinName;
    QString m_twin;
};

TEST_P(CaseTwins, EachTwinIsPickedAsItself) {
    addTwin();
    properties();
    pickItem(controls().form, controls().name.objectName(), controls().name.ListCount() - 1);
    EXPECT_EQ(shown().name, m_twinName);
    EXPECT_EQ(shown().values, m_twin.split(QLatin1Char('|')).mid(1));
    pickItem(controls().form, controls().name.objectName(), 0);
    EXPECT_EQ(shown().values, m_original.split(QLatin1Char('|')).mid(1));
}

TEST_P(CaseTwins, DeletingATwinLeavesTheOtherAsItWas) {
    addTwin();
    properties();
    const QStringList before = rows();
    pickItem(controls().form, controls().name.objectName(), controls().name.ListCount() - 1);
    seam().actOnModal(GetParam().confirmation,
                      [](Form& dialog) { click(dialog, QStringLiteral("cmdDB_OK")); });
    click(controls().form, QStringLiteral("cmdDelete"));
    EXPECT_TRUE(seam().msgBoxes().isEmpty());
    EXPECT_EQ(rows(), before.mid(0, before.size() - 1)) << "only the twin is deleted";
    expectChainEnded();
}

// The stored name takes the letter case typed; only the record found is changed.
TEST_P(CaseTwins, AChangeChangesOnlyTheRecordTheNameFinds) {
    struct Case {
        const char* what;
        bool twin;      // the name typed is the twin's, else the original's in lower case
        int changedRow; // 0 the original, -1 the last row, the twin
    };
    const Case cases[] = {
        {"the twin, by its own name", true, -1},
        {"the name in a third case finds the first", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        addTwin();
        properties();
        const QStringList before = rows();
        const qsizetype row = c.changedRow < 0 ? before.size() - 1 : c.changedRow;
        QStringList changed = before[row].split(QLatin1Char('|'));
        changed[0] = c.twin ? m_twinName : changed[0].toLower();
        changed[1] = QStringLiteral("7");
        pickItem(controls().form, controls().name.objectName(), int(row));
        typeInto(controls().form, controls().name.objectName(), changed[0]);
        editFirstValue(changed[1]);
        saveAsChange();
        EXPECT_TRUE(seam().msgBoxes().isEmpty());
        QStringList expected = before;
        expected[row] = changed.join(QLatin1Char('|'));
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(shown().name, changed[0]);
        expectChainEnded();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, CaseTwins, ::testing::ValuesIn(bothSides()), sideName);
