#include "BothSides.h"

#include <ModalSeam.h>
#include <ProgramState.h>

using namespace qb;
using namespace qb::testing;

// A table made elsewhere holds a record's name twice, in two letter cases: each is its own
// record, picked, changed and deleted as itself; a name typed in a third case names neither,
// and nothing is written for it.
class CaseTwins : public RecordTest {
protected:
    // The first stored record's twin, its name in capitals (or spelt the same) and its first
    // value doubled, added as the last row.
    void addTwin(bool sameSpelling = false) {
        m_original = rows().first();
        const QString name = m_original.section(QLatin1Char('|'), 0, 0);
        m_twinName = sameSpelling ? name : name.toUpper();
        ASSERT_TRUE(sameSpelling || m_twinName != name);
        const QStringList columns = quoted(columnNames());
        QStringList select = columns;
        if (!sameSpelling) {
            select[0] = QStringLiteral("upper(%1)").arg(columns[0]);
        }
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

// Only the record the name finds is changed, and it keeps its name however often the table
// holds it.
TEST_P(CaseTwins, AChangeChangesOnlyTheRecordTheNameFinds) {
    struct Case {
        const char* what;
        bool sameSpelling; // the twin's name is the original's, else in capitals
        bool firstChanged; // else the twin, the last row
    };
    const Case cases[] = {
        {"the twin, by its own name", false, false},
        {"a name stored twice exactly: the first of the two", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        addTwin(c.sameSpelling);
        properties();
        const QStringList before = rows();
        const qsizetype row = c.firstChanged ? 0 : before.size() - 1;
        QStringList changed = before[row].split(QLatin1Char('|'));
        changed[1] = QStringLiteral("7");
        pickItem(controls().form, controls().name.objectName(), controls().name.ListCount() - 1);
        editFirstValue(changed[1]);
        saveAsChange();
        EXPECT_TRUE(seam().msgBoxes().isEmpty());
        QStringList expected = before;
        expected[row] = changed.join(QLatin1Char('|'));
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(shown().name, m_twinName);
        EXPECT_EQ(shown().values, changed.mid(1));
        expectChainEnded();
    }
}

// With the twins stored, a name in a third letter case could be either: Save and Delete write
// nothing, and a box names the two as stored and asks for one of them. For Rename, which wants
// a name no record holds, it is a stored name.
TEST_P(CaseTwins, ANameInAThirdCaseIsTakenForNeitherTwin) {
    enum class Operation { Save, Delete, Rename };
    const Operation operations[] = {Operation::Save, Operation::Delete, Operation::Rename};
    for (const Operation operation : operations) {
        SCOPED_TRACE(int(operation));
        startAfresh();
        addTwin();
        properties();
        const QStringList before = rows();
        const QString name = m_original.section(QLatin1Char('|'), 0, 0);
        const QString thirdCase = name.toLower();
        ASSERT_NE(thirdCase, name);
        pickItem(controls().form, controls().name.objectName(), controls().name.ListCount() - 1);
        editFirstValue(QStringLiteral("7"));
        if (operation == Operation::Rename) {
            seam().actOnModal(GetParam().messageDialog, [&](Form& dialog) {
                typeInto(dialog, GetParam().newNameBox, thirdCase);
                click(dialog, QStringLiteral("cmdDBMess2"));
                EXPECT_EQ(prog().db.DBOpMode, DBOperation::Save) << "the dialog stays open";
                click(dialog, QStringLiteral("cmdDBMessCanc"));
            });
        } else {
            typeInto(controls().form, controls().name.objectName(), thirdCase);
        }
        const Shown typed = shown();
        seam().answerMsgBox(mbOK);
        click(controls().form, operation == Operation::Delete ? QStringLiteral("cmdDelete")
                                                              : QStringLiteral("cmdSave"));
        const QList<MsgBoxCall>& boxes = seam().msgBoxes();
        ASSERT_EQ(boxes.size(), 1);
        if (operation == Operation::Rename) {
            EXPECT_EQ(boxes[0].title, side().rename.inUseTitle);
            EXPECT_EQ(boxes[0].prompt, side().rename.inUsePrompt);
        } else {
            EXPECT_EQ(boxes[0].title, side().databaseTitle);
            EXPECT_EQ(boxes[0].style, 48);
            for (const QString& part :
                 {QStringLiteral("\"%1\"").arg(thirdCase), QStringLiteral("\"%1\"").arg(name),
                  QStringLiteral("\"%1\"").arg(m_twinName),
                  QStringLiteral("Please type the name as one of them is stored.")}) {
                EXPECT_TRUE(boxes[0].prompt.contains(part)) << boxes[0].prompt.toStdString();
            }
        }
        EXPECT_EQ(rows(), before) << "nothing is written";
        EXPECT_EQ(shown(), typed);
        expectChainEnded();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, CaseTwins, ::testing::ValuesIn(bothSides()), sideName);
