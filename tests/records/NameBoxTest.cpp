#include "BothSides.h"

#include <ComboBox.h>
#include <ProgramState.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <utility>
#include <vector>

using namespace qb;
using namespace qb::testing;

namespace {

using Keys = std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>;

void pressOnFocus(const Keys& keys) {
    for (const auto& [key, modifiers] : keys) {
        keyOnFocus(key, modifiers);
        processEvents();
    }
}

QAbstractItemView& openList(ComboBox& box) {
    pressOnFocus({{Qt::Key_F4, Qt::NoModifier}});
    EXPECT_TRUE(box.view()->isVisible()) << "the list did not open";
    return *box.view();
}

} // namespace

// The name box shown in the property dialog, with the focus as a user's click gives it.
class NameBox : public RecordTest {
protected:
    ComboBox& focusedNameBox() {
        Form& w = properties();
        EXPECT_TRUE(activate(w));
        ComboBox& box = controls().name;
        QTest::mouseClick(box.lineEdit(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), &box);
        return box;
    }
};

// What the user does with the name box after editing a value: leaving it, opening its list and
// closing it without a pick. None of it picks a name, so every box stays as typed.
TEST_P(NameBox, LeavingItOrOpeningAndClosingItsListKeepsEveryBoxAsTyped) {
    struct Case {
        const char* what;
        Keys keys;
        bool typesStoredName = false; // the second stored name typed into the box first
    };
    const Case cases[] = {
        {"Tab", {{Qt::Key_Tab, Qt::NoModifier}}},
        {"another stored name typed, Tab", {{Qt::Key_Tab, Qt::NoModifier}}, true},
        {"Shift+Tab", {{Qt::Key_Backtab, Qt::ShiftModifier}}},
        {"F4, Esc", {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier}}},
        {"F4, F4", {{Qt::Key_F4, Qt::NoModifier}, {Qt::Key_F4, Qt::NoModifier}}},
        {"Alt+Down, a move in the list, Esc",
         {{Qt::Key_Down, Qt::AltModifier},
          {Qt::Key_Down, Qt::NoModifier},
          {Qt::Key_Escape, Qt::NoModifier}}},
        {"F4, Esc, Tab",
         {{Qt::Key_F4, Qt::NoModifier},
          {Qt::Key_Escape, Qt::NoModifier},
          {Qt::Key_Tab, Qt::NoModifier}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        properties();
        editFirstValue("99");
        focusedNameBox();
        if (c.typesStoredName) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeOnFocus(storedTexts(1).front());
        }
        const Shown typed = shown();
        ASSERT_EQ(typed.values.front(), "99");
        pressOnFocus(c.keys);
        EXPECT_EQ(shown(), typed);
        EXPECT_FALSE(controls().name.view()->isVisible());
    }
}

// Enter in the name box confirms the dialog: the dialog goes, the focus with it, and the values
// it takes are the ones typed, not the stored row's.
TEST_P(NameBox, OkWithTheFocusInTheBoxTakesTheValuesAsTyped) {
    properties();
    editFirstValue("99");
    const Shown typed = shown();
    focusedNameBox();
    pressOnFocus({{Qt::Key_Return, Qt::NoModifier}});
    EXPECT_FALSE(controls().form.isVisible());
    EXPECT_EQ(shown(), typed);
    EXPECT_EQ(GetParam().acceptedName(), typed.name);
}

// A pick from the list, with the arrow keys in the closed box, with the mouse or with Return in
// the open list, shows the picked row.
TEST_P(NameBox, APickFromTheListShowsItsRow) {
    struct Case {
        const char* what;
        int row; // -1: the last
        std::function<void(ComboBox&)> pick;
    };
    const Case cases[] = {
        {"Down", 1,
         [](ComboBox&) {
             pressOnFocus({{Qt::Key_Down, Qt::NoModifier}});
         }},
        {"Down, Down, Up", 1,
         [](ComboBox&) {
             pressOnFocus({{Qt::Key_Down, Qt::NoModifier},
                           {Qt::Key_Down, Qt::NoModifier},
                           {Qt::Key_Up, Qt::NoModifier}});
         }},
        {"a click in the list", 2,
         [](ComboBox& box) {
             QAbstractItemView& list = openList(box);
             const QRect entry = list.visualRect(list.model()->index(2, 0));
             // On the entry's text, at its start: the entry may reach beyond the list's width.
             const QPoint at(entry.left() + 10, entry.center().y());
             QTest::mouseMove(list.viewport(), at);
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
             processEvents();
         }},
        {"End, Home, Down, Return in the list", 1,
         [](ComboBox& box) {
             openList(box);
             pressOnFocus({{Qt::Key_End, Qt::NoModifier},
                           {Qt::Key_Home, Qt::NoModifier},
                           {Qt::Key_Down, Qt::NoModifier},
                           {Qt::Key_Return, Qt::NoModifier}});
         }},
        {"End, Return in the list", -1,
         [](ComboBox& box) {
             openList(box);
             pressOnFocus({{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}});
         }},
        {"Return in the list", 2,
         [](ComboBox& box) {
             openList(box);
             pressOnFocus({{Qt::Key_Down, Qt::NoModifier},
                           {Qt::Key_Down, Qt::NoModifier},
                           {Qt::Key_Return, Qt::NoModifier}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        properties();
        editFirstValue("99");
        c.pick(focusedNameBox());
        const QStringList stored = storedTexts(c.row < 0 ? int(rows().size()) - 1 : c.row);
        EXPECT_EQ(shown().name, stored.front());
        EXPECT_EQ(shown().values, stored.mid(1));
    }
}

// A foreign file's name longer than a text box holds by default: picked, it shows whole, with
// its own row's values, and it is found again as it stands.
TEST_P(NameBox, AStoredNameOfAnyLengthIsShownWholeWithItsOwnValues) {
    const QString name = QStringLiteral("Long name ").repeated(10000);
    execSql(QStringLiteral("UPDATE \"%1\" SET \"%2\" = '%3' WHERE _rowid_ = 2;")
                .arg(side().table, side().nameColumn, name));
    properties();
    pickItem(controls().form, controls().name.objectName(), 1);
    EXPECT_EQ(controls().name.Text().size(), name.size());
    const QStringList stored = storedTexts(1);
    EXPECT_EQ(shown().values, stored.mid(1));
    seam().actOnModal(GetParam().confirmation, [&](Form& dialog) {
        EXPECT_EQ(prog().db.DBOpMode, DBOperation::DeleteFromDatabase) << "the name was not found";
        click(dialog, "cmdDB_Canc");
    });
    click(controls().form, "cmdDelete");
}

INSTANTIATE_TEST_SUITE_P(BothSides, NameBox, ::testing::ValuesIn(bothSides()), sideName);
