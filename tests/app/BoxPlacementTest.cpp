#include "AppFixture.h"

#include <QApplication>
#include <functional>

using namespace qb;
using namespace qb::testing;

namespace {

// Shown again, a dialog may be told by the window system that it lies at the screen's corner
// while it shows where it was, before it becomes the active window.
void windowSystemMisplaces(Form& dialog) {
    QApplication::setActiveWindow(&form<frmMain>());
    dialog.move(0, 0);
    ASSERT_TRUE(activate(dialog));
}

} // namespace

// After a computation every input dialog is shown again: each box of a dialog opens centred
// over that dialog, on the screen as the program shows it.
TEST_F(EnvStepTest, ABoxOpensCentredOverTheDialogItBelongsTo) {
    ASSERT_NO_FATAL_FAILURE(computeThroughTheDialogs(0));
    frmMain& main = form<frmMain>();

    struct Case {
        const char* what;
        const char* dialog;
        const char* button; // of the main window
        std::function<void(Form&)> drawBox;
        const char* title;
        const char* cancel; // the dialog's Cancel
    };
    const Case cases[] = {
        {"environment, a value that is no number", "frmEnvProp", "cmdEnvP",
         [](Form& w) {
             typeInto(w, "Text5", "abc");
             click(w, "cmdEP_OK");
         },
         "Non-Numeric Value", "cmdEnvParmCanc"},
        {"environment, saved as stored", "frmEnvProp", "cmdEnvP",
         [](Form& w) { click(w, "cmdSave"); }, "Cannot Save Current Environment", "cmdEnvParmCanc"},
        {"chemical, a value that is no number", "frmChemProp", "cmdChemP",
         [](Form& w) {
             typeInto(w, "Text1", "abc");
             click(w, "cmdCPOK");
         },
         "Non-Numeric Value", "cdmCPCanc"},
        {"chemical, saved as stored", "frmChemProp", "cmdChemP",
         [](Form& w) { click(w, "cmdSave"); }, "Cannot Save Current Chemical", "cdmCPCanc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam.actOnModal(c.dialog, [&](Form& w) {
            const QPoint placed = w.pos();
            windowSystemMisplaces(w);
            EXPECT_EQ(w.pos(), placed) << "the dialog is not where it shows";
            seam.showMsgBoxOnScreen([&](const QWidget& box) {
                EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.title));
                const QRect shownAt(placed, w.frameGeometry().size());
                EXPECT_TRUE(shownAt.contains(box.frameGeometry().center()))
                    << "the box is centred at " << box.frameGeometry().center().x() << ","
                    << box.frameGeometry().center().y();
            });
            c.drawBox(w);
            click(w, c.cancel);
        });
        click(main, c.button);
    }
}
