/*
 * Checks that the main form places its six groups at a fixed set of twip positions chosen by
 * screen size. For each case the test sets a testing screen size, fetches frmMain and compares
 * each group's pixel position with the twipsToPixels conversion of that case's row. It also checks
 * that a control inside fmInputs and fmInputs' own size do not change. The form is then unloaded
 * and pending events are processed, so the next case works on a freshly loaded form.
 */
#include "ScreenLayout.h"
#include "AppFixture.h"

using namespace qb;

namespace {

// One expected layout: a screen size and six top-left corners in twips, in the same order as the
// groups array in the test.
struct LayoutCase {
    QSize screen;
    // left, top in twips of fmInputs, cmdRunSm, fmOutpt, fmCalc, Frame3, Frame2
    std::array<QPoint, 6> places;
};

// The positions expected for 640x480, and also for the listed sizes that have no row of their own:
// 1366x768, 1920x1080, the portrait 768x1024 and the empty 0x0.
const std::array<QPoint, 6> Design = {QPoint(120, 360),  QPoint(3240, 2520), QPoint(4320, 360),
                                      QPoint(7440, 480), QPoint(7440, 1560), QPoint(7440, 3600)};
// Shared by 1152x864 and 1280x768, so two different screen sizes expect the very same placement.
const std::array<QPoint, 6> Row1152 = {QPoint(2100, 3250),  QPoint(6200, 5900),
                                       QPoint(8500, 3250),  QPoint(12500, 3320),
                                       QPoint(12500, 4450), QPoint(12500, 6500)};

const LayoutCase Cases[] = {
    {QSize(640, 480), Design},
    {QSize(800, 600),
     {QPoint(840, 1440), QPoint(4200, 3800), QPoint(5520, 1440), QPoint(9000, 1500),
      QPoint(9000, 2620), QPoint(9000, 4680)}},
    {QSize(1024, 768),
     {QPoint(1400, 2660), QPoint(5500, 5430), QPoint(7500, 2660), QPoint(11500, 2710),
      QPoint(11500, 3840), QPoint(11500, 5900)}},
    {QSize(1152, 864), Row1152},
    {QSize(1280, 768), Row1152},
    {QSize(1280, 1024),
     {QPoint(3000, 4500), QPoint(7150, 7000), QPoint(9500, 4500), QPoint(13500, 4560),
      QPoint(13500, 5700), QPoint(13500, 7740)}},
    {QSize(1366, 768), Design},
    {QSize(1920, 1080), Design},
    {QSize(768, 1024), Design},
    {QSize(0, 0), Design},
};

} // namespace

TEST_F(AppTest, GroupsTakeThePlacesOfTheScreenSize) {
    for (const LayoutCase& c : Cases) {
        // Set before the form is fetched, so the form loaded in this iteration sees this case's
        // size.
        setScreenSizeForTesting(c.screen);
        frmMain& w = qb::form<frmMain>();
        const std::array<QWidget*, 6> groups = {&w.fmInputs, &w.cmdRunSm, &w.fmOutpt,
                                                &w.fmCalc,   &w.Frame3,   &w.Frame2};
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // The streamed text names the screen size and the group, so a failure shows which case
            // and control went wrong.
            EXPECT_EQ(groups.at(i)->pos(),
                      QPoint(twipsToPixels(c.places.at(i).x()), twipsToPixels(c.places.at(i).y())))
                << GetScreenSize().toStdString() << " " << groups.at(i)->objectName().toStdString();
        }
        // The same twips are expected for every screen size, because the button's position is
        // relative to its frame.
        EXPECT_EQ(w.cmdUseID.pos(), QPoint(twipsToPixels(840), twipsToPixels(720)))
            << "the controls inside a frame move with it";
        // Only positions depend on the screen: fmInputs keeps one size in every case.
        EXPECT_EQ(w.fmInputs.size(), QSize(twipsToPixels(3015), twipsToPixels(5175)));
        qb::unloadForm<frmMain>();
        // Lets events queued by the unload run before the next case loads the form again.
        qb::testing::processEvents();
    }
}
