/*
 * Drives the about and calculations windows through the main window's buttons, using modal hooks.
 * The about test opens the window twice and collects its captions each time. It opens the
 * new-features viewer from it and checks the pointer and help key along the way. The calculations
 * test checks the page, the colours and the buttons, then that closing destroys the window.
 */
#include "AppFixture.h"
#include "Image.h"
#include "Label.h"
#include "MousePointer.h"
#include "frmAbout.h"
#include "frmCalcs.h"

using namespace qb;
using namespace qb::testing;

namespace {

// Captions in display order: name, description, owner and version, publications, maker.
QStringList aboutTexts(Form& about) {
    QStringList texts;
    for (const char* name : {"Label1", "Label3", "Label7", "Label4", "Label5"}) {
        texts.append(control<Label>(about, QString::fromLatin1(name))->Caption());
    }
    return texts;
}

} // namespace

TEST_F(AppTest, AboutShowsTheSameContentEachTimeAndOpensTheNewFeatures) {
    frmMain& main = mainWindow();
    prog().info.OwnerLine = QStringLiteral("Copyright \u00A9 2026 Tarnwick");
    prog().info.VersionText = QStringLiteral("Version 2.00");
    QList<QStringList> shown;
    for (int opening = 0; opening < 2; ++opening) {
        // Registered before the click that opens the window, because that click blocks until the
        // window closes.
        seam.actOnModal(QStringLiteral("frmAbout"), [this, &shown](Form& about) {
            shown.append(aboutTexts(about));
            EXPECT_TRUE(control<Image>(about, QStringLiteral("Image1"))->hasPicture());
            EXPECT_EQ(mousePointer(), MousePointer::Default);
            // A nested hook, set before cmdNewFeat is clicked; it runs while the about window is
            // still open beneath.
            seam.actOnModal(QStringLiteral("frmHelpLarge"), [](Form& viewer) {
                EXPECT_EQ(control<Label>(viewer, QStringLiteral("Label1"))->Caption(),
                          QStringLiteral("New Features"));
                EXPECT_EQ(prog().ui.HelpKey, QStringLiteral("NEWFEAT"));
                EXPECT_EQ(mousePointer(), MousePointer::Default);
                click(viewer, QStringLiteral("cmdClose"));
            });
            click(about, QStringLiteral("cmdNewFeat"));
            // Expects closing the viewer to leave the help key empty again.
            EXPECT_EQ(prog().ui.HelpKey, QString());
            EXPECT_TRUE(about.isVisible()) << "the about window stays open beneath";
            click(about, QStringLiteral("Command1"));
        });
        click(main, QStringLiteral("cmdAbout"));
        // Each opening builds a fresh window. Equal captions across both openings show that Load
        // rebuilds its texts rather than adding to earlier ones.
        EXPECT_FALSE(formExists<frmAbout>()) << "destroyed when closed";
        EXPECT_EQ(mousePointer(), MousePointer::Default);
        processEvents();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.at(0), shown.at(1));
    const QStringList& texts = shown.at(0);
    EXPECT_EQ(texts.at(0), QStringLiteral("Quellbed"));
    EXPECT_EQ(texts.at(1), QStringLiteral("A Model to Calculate Chemical Behaviour in\r\n"
                                          "Sediment - Water Systems"));
    EXPECT_EQ(texts.at(2), QStringLiteral("Copyright \u00A9 2026 Tarnwick\r\nVersion 2.00"));
    EXPECT_TRUE(
        texts.at(3).startsWith(QStringLiteral("Based on the following publications:\r\n\r\n")));
    EXPECT_TRUE(texts.at(4).startsWith(QStringLiteral("Tarnwick\r\n")));
    // The maker text must hold no web address.
    EXPECT_FALSE(texts.at(4).contains(QStringLiteral("www"))) << "no web address";
}

TEST_F(AppTest, CalcsShowsTheCalculationsPageAndClosesForGood) {
    frmMain& main = mainWindow();
    seam.actOnModal(QStringLiteral("frmCalcs"), [](Form& w) {
        auto& calcs = static_cast<frmCalcs&>(w);
        EXPECT_EQ(calcs.Label1.Caption(), QStringLiteral("Quellbed Model Calculations"));
        EXPECT_EQ(calcs.Label1.BackColor(), titleStripColour);
        EXPECT_TRUE(calcs.RichTextBox1.toPlainText().startsWith(
            QStringLiteral("Quellbed Model Calculations\n")));
        EXPECT_EQ(calcs.RichTextBox1.BackColor(), sysWindowBackground);
        EXPECT_EQ(calcs.RichTextBox1.textCursor().position(), 0) << "shown from its top";
        // Neither button is the default, so Enter neither closes nor prints.
        EXPECT_FALSE(calcs.cmdClose.Default());
        EXPECT_FALSE(calcs.cmdPrint.Default());
        click(w, QStringLiteral("cmdClose"));
    });
    click(main, QStringLiteral("cmdCalcs"));
    // Closing destroys the window rather than hiding it.
    EXPECT_FALSE(formExists<frmCalcs>());
}
