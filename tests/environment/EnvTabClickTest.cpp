#include "EnvFixture.h"
#include "frmNewEnv.h"

#include <TabControl.h>

#include <QApplication>
#include <QTabBar>

using namespace qb;
using namespace qb::testing;

namespace {

class EnvTabClick : public EnvTest {
protected:
    static void clickTabsThenType(Form& w, const QString& nameBox);
};

// A click on a page caption takes the focus to the captions, wherever it was: the keys typed
// next change no box, and the arrow keys turn the pages. The focus starts in the name box or
// in a box of each page, put there as Tab puts it (its text selected).
void EnvTabClick::clickTabsThenType(Form& w, const QString& nameBox) {
    ASSERT_TRUE(activate(w));
    auto* tabs = dynamic_cast<TabControl*>(findControl(w, "SSTab1"));
    ASSERT_NE(tabs, nullptr);
    const QStringList before = shownTexts(w, nameBox);
    const struct {
        const char* box;
        int page;
    } starts[] = {{"", 0}, {"Text5", 0}, {"Text17", 0}, {"Text9", 1}, {"Text10", 2}};
    for (const auto& start : starts) {
        const QString box = *start.box != 0 ? QString::fromLatin1(start.box) : nameBox;
        for (int page : {2, 1, 0}) {
            SCOPED_TRACE(box.toStdString() + " then the caption of page " + std::to_string(page));
            tabs->setTab(start.page);
            findControl(w, box)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(focusedName(), box);
            clickTab(w, "SSTab1", page);
            EXPECT_EQ(QApplication::focusWidget(), tabs->tabStrip()) << focusedName().toStdString();
            typeOnFocus("ZZ");
            EXPECT_EQ(shownTexts(w, nameBox), before);
            keyOnFocus(page < 2 ? Qt::Key_Right : Qt::Key_Left);
            EXPECT_EQ(tabs->Tab(), page < 2 ? page + 1 : 1);
        }
    }
}

TEST_F(EnvTabClick, ATabClickOnThePropertiesDialogFocusesTheCaptionsAndChangesNoBox) {
    frmEnvProp& w = envProp();
    clickTabsThenType(w, "cboEnvName");
}

TEST_F(EnvTabClick, ATabClickOnTheNewEnvironmentDialogFocusesTheCaptionsAndChangesNoBox) {
    envProp();
    seam.actOnModal("frmNewEnv", [](Form& dialog) {
        typeInto(dialog, "txtNewEnv", "Pond");
        typeInto(dialog, "Text5", "5000");
        clickTabsThenType(dialog, "txtNewEnv");
        click(dialog, "cmdEnvParmCanc");
    });
    click(form<frmEnvProp>(), "cmdNewEnv");
}

} // namespace
