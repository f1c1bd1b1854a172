/*
 * Table-driven tests of where keyboard focus goes in the program's windows. ShownWindow opens a
 * window through shown_windows, shows it, makes it active and, when a page is asked for, turns its
 * tab strip to that page and focuses SSTab1. walk then presses one key repeatedly and records
 * focusedName after each press. TabOrder checks a full Tab cycle and the reverse Shift+Tab cycle
 * against each Walks row. PageKeys presses one Ctrl key combination from a given control and
 * checks the page and focus that follow. walkName and pageKeyName turn each row into its own named
 * test.
 */
#include "GuiActions.h"
#include "ShellFixture.h"
#include "ShownWindows.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace qb;
using namespace qb::testing;

namespace {

// Where Tab takes the focus in a window, from the control that has it on opening (page -1)
// or, with a page shown, from the tab strip; the walk ends back at its start. Of a group of
// options Tab reaches the selected one.
struct TabWalk {
    // Name passed to shown_windows::open; the same window may appear in several rows.
    const char* window;
    // -1 leaves the window as it opens; 0 or more is the tab index set before the walk.
    int page;
    // The first name is where focus must be before any key is pressed.
    QStringList order;
};

// Example for the frmDbOpEnv row: focus starts on cmdDB_Help, and four Tabs must reach cmdDB_OK,
// cmdDB_Canc, SSTab1 and then cmdDB_Help again.
const TabWalk Walks[] = {
    {"frmEnvProp",
     -1,
     {"cboEnvName", "cmdNewEnv", "SSTab1", "Text5", "Text6", "Text8", "Text11", "Text12", "Text15",
      "Text16", "Text17", "cmdSave", "cmdDelete", "cmdEP_OK", "cmdEnvParmCanc", "cmdEP_Help"}},
    {"frmEnvProp",
     1,
     {"SSTab1", "Text2", "Text1", "Text18", "Text9", "Text13", "cmdSave", "cmdDelete", "cmdEP_OK",
      "cmdEnvParmCanc", "cmdEP_Help", "cboEnvName", "cmdNewEnv"}},
    {"frmEnvProp",
     2,
     {"SSTab1", "Text10", "Text14", "Text3", "Text4", "Text7", "cmdSave", "cmdDelete", "cmdEP_OK",
      "cmdEnvParmCanc", "cmdEP_Help", "cboEnvName", "cmdNewEnv"}},

    {"frmNewEnv",
     -1,
     {"txtNewEnv", "SSTab1", "Text2", "Text1", "Text18", "Text9", "Text13", "cmdEP_OK",
      "cmdEnvParmCanc", "cmdEP_Help"}},
    {"frmNewEnv",
     0,
     {"SSTab1", "Text5", "Text6", "Text8", "Text11", "Text12", "Text15", "Text16", "Text17",
      "cmdEP_OK", "cmdEnvParmCanc", "cmdEP_Help", "txtNewEnv"}},
    {"frmNewEnv",
     2,
     {"SSTab1", "Text10", "Text14", "Text3", "Text4", "Text7", "cmdEP_OK", "cmdEnvParmCanc",
      "cmdEP_Help", "txtNewEnv"}},

    {"frmResults", -1, {"SSTab1", "optUnitConcAmt(0)", "optPercent(0)", "cmdEP_OK", "cmdR_Help"}},
    {"frmResults", 1, {"SSTab1", "optUnitConcAmt(2)", "optPercent(2)", "cmdEP_OK", "cmdR_Help"}},
    {"frmResults", 3, {"SSTab1", "cmdEP_OK", "cmdR_Help"}},

    {"frmPrint",
     -1,
     {"Text2", "Text1", "chkDate", "Text3", "OptPrint(0)", "Command1", "Command2", "cmdPS_Help"}},

    {"frmEnvParm", -1, {"SSTab1", "cmdEP_OK", "cmdEP_Help"}},
    {"frmEnvParm", 2, {"SSTab1", "cmdEP_OK", "cmdEP_Help"}},

    {"frmDbOpEnv", -1, {"cmdDB_Help", "cmdDB_OK", "cmdDB_Canc", "SSTab1"}},
};

// A window of the program shown on its own, active, keys going to its focused control.
class ShownWindow : public ShellTest {
protected:
    // The window as the program shows it, active, on the page asked for.
    Form* show(const char* name, int page) {
        // Each failure returns nullptr after a non-fatal failure, so the caller's ASSERT_NE ends
        // the test with the reason already reported.
        Form* window = shown_windows::open(QString::fromLatin1(name), dir);
        if (window == nullptr) {
            ADD_FAILURE() << "cannot open " << name;
            return nullptr;
        }
        window->Show();
        if (!activate(*window)) {
            ADD_FAILURE() << name << " does not become active";
            return nullptr;
        }
        // The page is set before the focus moves to SSTab1, so the walk starts from the strip on
        // that page. This is why every row with a page of 0 or more starts with SSTab1.
        if (page >= 0) {
            shown_windows::tabsOf(*window)->setTab(page);
            focusOn(*window, QStringLiteral("SSTab1"));
        }
        return window;
    }

    static std::string joined(const QStringList& names) {
        // One joined string makes a mismatch print the whole expected and actual order in one
        // message.
        return names.join(QStringLiteral(" > ")).toStdString();
    }

    // The focus after each of so many keys.
    static QStringList walk(qsizetype keys, Qt::Key key,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QStringList reached;
        // keyOnFocus sends each key to whichever control holds focus at that moment, so each press
        // starts from where the last one left off.
        for (qsizetype i = 0; i < keys; ++i) {
            keyOnFocus(key, modifiers);
            reached.append(focusedName());
        }
        return reached;
    }

    QTemporaryDir dir;
};

class TabOrder : public ShownWindow, public ::testing::WithParamInterface<TabWalk> {};

TEST_P(TabOrder, TabWalksTheWindowInReadingOrderAndShiftTabWalksBack) {
    const TabWalk& expected = GetParam();
    Form* window = show(expected.window, expected.page);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(focusedName(), expected.order.front());

    // The expected forward order is the list rotated by one. For {A, B, C}, three Tabs must give
    // B, C, A.
    QStringList forward = expected.order.mid(1);
    forward.append(expected.order.front());
    EXPECT_EQ(joined(walk(expected.order.size(), Qt::Key_Tab)), joined(forward));

    // The forward walk ends back on the first name. From there, three Shift+Tabs over {A, B, C}
    // must give C, B, A, which is the list reversed. If the forward walk ends elsewhere, this
    // check starts from the wrong place too.
    QStringList backward = expected.order;
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(joined(walk(expected.order.size(), Qt::Key_Backtab, Qt::ShiftModifier)),
              joined(backward));
}

std::string walkName(const TabWalk& w) {
    // Examples: {"frmResults", 1} gives "frmResultsPage1", and a page of -1 gives
    // "frmEnvPropAsOpened". No two rows may share window and page, because gtest rejects duplicate
    // parameter names.
    return std::string(w.window) + (w.page < 0 ? "AsOpened" : "Page" + std::to_string(w.page));
}

// Lets gtest print a failing row by its name rather than as raw bytes.
void PrintTo(const TabWalk& w, std::ostream* out) {
    *out << walkName(w);
}

INSTANTIATE_TEST_SUITE_P(Windows, TabOrder, ::testing::ValuesIn(Walks),
                         [](const auto& param) { return walkName(param.param); });

// A page key pressed on a control of a tabbed window, and the page and focus after it: the
// focus on the page that goes out of view moves to the strip, elsewhere it stays.
struct PageKey {
    const char* window;
    int page;
    // The control given focus before the key is pressed.
    const char* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The tab index expected after the key.
    int pageAfter;
    // The control expected to hold focus after the key.
    const char* focusAfter;
};

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
// Paired with Key_Backtab in the rows, since Shift+Tab arrives as Backtab.
constexpr Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Shift+Tab reaches the program as Backtab.
const PageKey PageKeyRows[] = {
    {"frmEnvProp", 0, "Text5", Qt::Key_Tab, Ctrl, 1, "SSTab1"},
    {"frmEnvProp", 0, "cboEnvName", Qt::Key_PageDown, Ctrl, 1, "cboEnvName"},
    {"frmEnvProp", 0, "cmdEP_OK", Qt::Key_Backtab, CtrlShift, 2, "cmdEP_OK"},
    {"frmEnvProp", 2, "Text10", Qt::Key_Tab, Ctrl, 0, "SSTab1"},
    {"frmEnvProp", 1, "SSTab1", Qt::Key_PageUp, Ctrl, 0, "SSTab1"},
    {"frmNewEnv", 1, "Text2", Qt::Key_PageUp, Ctrl, 0, "SSTab1"},
    {"frmNewEnv", 1, "txtNewEnv", Qt::Key_Tab, Ctrl, 2, "txtNewEnv"},
    {"frmEnvParm", 0, "cmdEP_OK", Qt::Key_Tab, Ctrl, 1, "cmdEP_OK"},
    {"frmEnvParm", 0, "cmdEP_Help", Qt::Key_PageUp, Ctrl, 2, "cmdEP_Help"},
    {"frmResults", 0, "optPercent(0)", Qt::Key_PageDown, Ctrl, 1, "SSTab1"},
    {"frmResults", 5, "cmdR_Help", Qt::Key_Tab, Ctrl, 0, "cmdR_Help"},
    {"frmDbOpEnv", 1, "cmdDB_Help", Qt::Key_Tab, Ctrl, 2, "cmdDB_Help"},
    {"frmDbOpEnv", 1, "cmdDB_Canc", Qt::Key_Backtab, CtrlShift, 0, "cmdDB_Canc"},
};

class PageKeys : public ShownWindow, public ::testing::WithParamInterface<PageKey> {};

TEST_P(PageKeys, CtrlTabAndCtrlPageKeysChangeThePageWhereverTheFocusIs) {
    const PageKey& row = GetParam();
    // show leaves focus on SSTab1 when a page is given, and focusOn then moves it to the row's
    // control. Rows whose focus is SSTab1 simply keep it there.
    Form* window = show(row.window, row.page);
    ASSERT_NE(window, nullptr);
    focusOn(*window, QString::fromLatin1(row.focus));
    keyOnFocus(row.key, row.modifiers);
    EXPECT_EQ(shown_windows::tabsOf(*window)->Tab(), row.pageAfter);
    EXPECT_EQ(focusedName().toStdString(), row.focusAfter);
}

std::string pageKeyName(const PageKey& k) {
    // gtest parameter names may hold only letters, digits and underscores, so '+' and every
    // non-word character in the focus name are removed. Example: Ctrl with Key_Tab gives
    // "Ctrl+Tab" and then "CtrlTab", so frmDbOpEnv on page 1 with cmdDB_Help becomes
    // "frmDbOpEnvPage1_cmdDB_Help_CtrlTab".
    QString keys = QKeySequence(static_cast<int>(k.modifiers) | k.key).toString();
    keys.remove(QLatin1Char('+'));
    return std::string(k.window) + "Page" + std::to_string(k.page) + "_" +
           QString::fromLatin1(k.focus)
               .remove(QRegularExpression(QStringLiteral("\\W")))
               .toStdString() +
           "_" + keys.toStdString();
}

void PrintTo(const PageKey& k, std::ostream* out) {
    *out << pageKeyName(k);
}

INSTANTIATE_TEST_SUITE_P(Windows, PageKeys, ::testing::ValuesIn(PageKeyRows),
                         [](const auto& param) { return pageKeyName(param.param); });

} // namespace
