/*
 * Tests a tab control that shows one page at a time under a strip of tabs and is placed from twip
 * geometry. A six-page fixture checks that Tab(), the strip's current index and the page on view
 * agree after setTab, a click, and hiding and showing. It also checks that all tabs fit in one
 * row, that children of a page use the control's own coordinates, and that a control on a hidden
 * page can take the focus. A last test checks how a doubled ampersand in a caption is shown and
 * kept.
 */
#include "TabControl.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// A page counts as on view only when it is visible relative to the control and its geometry
// overlaps the control's rect, so a page kept out of view either way fails.
bool onView(const qb::TabControl& tabs, int index) {
    return tabs.page(index)->isVisibleTo(&tabs) &&
           tabs.page(index)->geometry().intersects(tabs.rect());
}

void expectOnlyShown(const qb::TabControl& tabs, int shown) {
    EXPECT_EQ(tabs.Tab(), shown);
    EXPECT_EQ(tabs.tabStrip()->currentIndex(), shown);
    for (int i = 0; i < tabs.Tabs(); ++i) {
        EXPECT_EQ(onView(tabs, i), i == shown) << "page " << i;
    }
}

// The results view's six pages in a control of its size (8895 x 3735 twips).
class SixTabs : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 400);
        // The rect is left, top, width and height in twips.
        tabs = new qb::TabControl(&window, QStringLiteral("SSTab1"), {240, 2160, 8895, 3735});
        for (const char* caption :
             {"Water", "Sediment", "Biota", "Fugacity", "Transfer Rates", "Half-time"}) {
            tabs->addTab(QString::fromLatin1(caption));
        }
    }

    QWidget window;
    qb::TabControl* tabs = nullptr;
};

TEST_F(SixTabs, opensOnTheFirstPageAndSwitchesBySettingTab) {
    expectOnlyShown(*tabs, 0);
    tabs->setTab(4);
    expectOnlyShown(*tabs, 4);
    // Valid indexes run from 0 to 5.
    tabs->setTab(6); // no such page: ignored
    expectOnlyShown(*tabs, 4);
}

TEST_F(SixTabs, aClickOnATabShowsItsPage) {
    window.show();
    const QPoint centre = tabs->tabStrip()->tabRect(3).center();
    // The press goes straight to the strip at the centre of tab 3, and no release is sent before
    // the check.
    QMouseEvent press(QEvent::MouseButtonPress, centre, tabs->tabStrip()->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tabs->tabStrip(), &press);
    expectOnlyShown(*tabs, 3);
}

TEST_F(SixTabs, allTabsFitInOneRow) {
    window.show();
    const QTabBar* strip = tabs->tabStrip();
    for (int i = 0; i < tabs->Tabs(); ++i) {
        const QRect tab = strip->tabRect(i);
        EXPECT_TRUE(strip->rect().contains(tab)) << "tab " << i;
        EXPECT_EQ(tab.top(), strip->tabRect(0).top()) << "tab " << i;
    }
}

// Places in twips count from the control's top-left corner, above the tab strip.
TEST_F(SixTabs, controlsArePlacedInTheControlsOwnCoordinates) {
    auto* box = new QLineEdit(tabs->page(1));
    // Twips become pixels at 15 per pixel, so 480 and 720 give 32 and 48. The box must land there
    // relative to the control, and the strip must start at 0 and end above 48, so a page shares
    // the control's origin instead of starting below the strip.
    box->setGeometry(480 / 15, 720 / 15, 975 / 15, 285 / 15);
    tabs->setTab(1);
    EXPECT_EQ(box->mapTo(tabs, QPoint(0, 0)), QPoint(32, 48));
    EXPECT_LT(tabs->tabStrip()->geometry().bottom(), 48);
    EXPECT_EQ(tabs->tabStrip()->geometry().top(), 0);
}

// A box on a page out of view can still be given the focus, as a field check does.
TEST_F(SixTabs, aControlOnAPageOutOfViewTakesTheFocus) {
    auto* box = new QLineEdit(tabs->page(2));
    auto* other = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(window.isActiveWindow());
    other->setFocus();
    box->setFocus();
    EXPECT_TRUE(box->hasFocus());
    // Taking the focus does not switch pages.
    EXPECT_EQ(tabs->Tab(), 0);
}

TEST_F(SixTabs, keepsTheShownPageAcrossHideAndShow) {
    window.show();
    tabs->setTab(2);
    window.hide();
    window.show();
    expectOnlyShown(*tabs, 2);
    tabs->hide();
    tabs->show();
    expectOnlyShown(*tabs, 2);
}

TEST(TabControl, aDoubledAmpersandShowsOneAmpersand) {
    qb::TabControl tabs(nullptr, QStringLiteral("SSTab1"), {120, 1080, 7920, 3615});
    tabs.addTab(QStringLiteral("Dimensions"));
    tabs.addTab(QStringLiteral("Organic Carbon && Lipid"));
    tabs.show();
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(tabs.tabStrip());
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->childCount(), 2);
    // The accessible name of tab 1 shows the text as drawn, with one ampersand, while TabCaption
    // returns the caption exactly as it was given.
    EXPECT_EQ(strip->child(1)->text(QAccessible::Name), QStringLiteral("Organic Carbon & Lipid"));
    EXPECT_EQ(tabs.TabCaption(1), QStringLiteral("Organic Carbon && Lipid"));
}

} // namespace
