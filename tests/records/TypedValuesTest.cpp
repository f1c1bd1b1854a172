/*
 * Checks, on both record sides, that Add and Change keep every digit of values typed into value
 * columns. typedTexts gives column and text pairs for each table, and columnIndex turns a column
 * name into its place in the side's column list. The test types the texts, checks that the
 * confirmation dialog's labels show them as typed, then compares the stored row and the shown
 * values with the number readNumber reads from each text, as doubleText writes it.
 */
#include "BothSides.h"

#include <Label.h>
#include <NumberText.h>
#include <ProgramState.h>

#include <utility>
#include <vector>

using namespace qb;
using namespace qb::testing;

namespace {

// Texts of more digits than a 4-byte float holds, each typed into a value column whose checks
// accept it.
const std::vector<std::pair<QString, QString>>& typedTexts(const RecordSide& side) {
    static const std::vector<std::pair<QString, QString>> chemical{
        {"W", "123456789"}, {"LKOW", "11.99999999"}, {"S", "0.1234567890123"}, {"P", "1E+11"}};
    static const std::vector<std::pair<QString, QString>> environment{
        {"A", "123456789"}, {"YW", "11.99999999"}, {"VFS_2", "0.1234567890123"}, {"CSP", "1E+11"}};
    // Only the table named Chemicals gets the chemical list; any other table gets the environment
    // list.
    return side.table == QLatin1String("Chemicals") ? chemical : environment;
}

int columnIndex(const RecordSide& side, const QString& column) {
    for (std::size_t i = 0; i < side.columns.size(); ++i) {
        if (side.columns[i].column == column) {
            return int(i);
        }
    }
    // A column missing from the side fails the test but still returns 0, so the caller's index
    // stays in range and the loop goes on.
    ADD_FAILURE() << "no column " << column.toStdString();
    return 0;
}

} // namespace

using TypedValues = RecordTest;

// Add and Change store exactly the number of the text typed, not its 4-byte float: the
// confirmation dialog shows the text as typed, and the property dialog the stored number after.
TEST_P(TypedValues, AddAndChangeStoreAndShowTheValuesAsTyped) {
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "change" : "add");
        startAfresh();
        Form& w = properties();
        QStringList texts = storedTexts(0);
        if (!change) {
            texts[0] = QStringLiteral("Typed Exactly");
        }
        for (const auto& [column, typed] : typedTexts(side())) {
            // The +1 skips the name, which texts holds first, before one text per column in the
            // side's column order.
            texts[columnIndex(side(), column) + 1] = typed;
        }
        typeTexts(texts);
        if (change) {
            seam().actOnModal(GetParam().messageDialog,
                              [](Form& dialog) { click(dialog, "cmdDBMess1"); });
        }
        seam().actOnModal(GetParam().confirmation, [&](Form& dialog) {
            for (const auto& [column, typed] : typedTexts(side())) {
                const QString label = GetParam().confirmValues[columnIndex(side(), column)];
                EXPECT_EQ(control<Label>(dialog, label)->Caption(), typed) << label.toStdString();
            }
            click(dialog, "cmdDB_OK");
        });
        click(w, "cmdSave");
        EXPECT_TRUE(seam().msgBoxes().isEmpty());
        const QStringList rowsNow = rows();
        // A change rewrites the record that storedTexts(0) filled in, the first row; an addition
        // shows up as the last row.
        const QString row = change ? rowsNow.first() : rowsNow.last();
        const QStringList stored = row.split(QLatin1Char('|'));
        ASSERT_EQ(stored.front(), texts.front());
        for (const auto& [column, typed] : typedTexts(side())) {
            // The expected text is the 8-byte number read from the typed text, so "11.99999999"
            // must come back with all its digits and not as a 4-byte float.
            const QString number = doubleText(readNumber(typed).value);
            EXPECT_EQ(stored[columnIndex(side(), column) + 1], number) << column.toStdString();
            EXPECT_EQ(shown().values[columnIndex(side(), column)], number)
                << "shown after the write: " << column.toStdString();
        }
        expectChainEnded();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, TypedValues, ::testing::ValuesIn(bothSides()), sideName);
