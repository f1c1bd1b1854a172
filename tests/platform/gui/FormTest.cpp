/*
 * Tests how program windows are created, loaded, shown, hidden, unloaded and closed, how Esc,
 * Enter, Space and the window manager's close reach their buttons, and how modal windows and
 * message boxes are driven by a ScriptedSeam or by real nested event loops. Windows come from
 * form<T>(), which creates and loads one on first access; unloadForm and WindowRegistry::unloadAll
 * take it out of the registry at once, while its deletion completes only when events are
 * processed. The fixture's TearDown unloads every window, runs events and drops any test screen
 * size, so nothing carries over to the next test. The pointer and timer tests need no fixture and
 * each ends with the default pointer.
 */
#include "GuiActions.h"
#include "MousePointer.h"
#include "Screen.h"
#include "ScriptedSeam.h"
#include "TestWindows.h"
#include "Timer.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>

using namespace qb;
using namespace qb::testing;

namespace {

class FormTest : public ::testing::Test {
protected:
    // Runs the events after unloading so deferred deletions finish, then drops the screen size
    // CentresOnTheScreenInTwips sets.
    void TearDown() override {
        WindowRegistry::unloadAll();
        processEvents();
        setScreenSizeForTesting(std::nullopt);
    }
    ScriptedSeam seam;
};

TEST_F(FormTest, FirstAccessCreatesAndLoadsOnce) {
    // formExists does not create a window; the first form<T>() creates and loads it and later
    // calls return the same one, so loads stays 1.
    EXPECT_FALSE(formExists<TestDialog>());
    form<TestDialog>().Text1.setText(QStringLiteral("5"));
    EXPECT_TRUE(formExists<TestDialog>());
    EXPECT_EQ(form<TestDialog>().loads, 1);
    EXPECT_EQ(form<TestDialog>().cboName.ListCount(), 2) << "Load ran before the access";
}

TEST_F(FormTest, HideKeepsTheWindowAndUnloadDestroysIt) {
    // Hide keeps the same object and its text; unloadForm drops it from the registry at once, but
    // the QPointer goes null only after events run, as the deletion is deferred.
    TestDialog& first = form<TestDialog>();
    first.Show();
    first.Text1.setText(QStringLiteral("7"));
    first.Hide();
    EXPECT_TRUE(formExists<TestDialog>());
    EXPECT_EQ(&form<TestDialog>(), &first);
    EXPECT_EQ(first.Text1.Text(), QStringLiteral("7"));

    QPointer<TestDialog> old(&first);
    unloadForm<TestDialog>();
    EXPECT_FALSE(formExists<TestDialog>());
    processEvents();
    EXPECT_TRUE(old.isNull());
    // The next form<T>() builds and loads a new window, so its text is back to "10" and loads
    // restarts at 1.
    EXPECT_EQ(form<TestDialog>().Text1.Text(), QStringLiteral("10")) << "a fresh window";
    EXPECT_EQ(form<TestDialog>().loads, 1);
    unloadForm<NoCancelDialog>(); // absent: nothing happens
    EXPECT_FALSE(formExists<NoCancelDialog>());
}

TEST_F(FormTest, EscPressesCancelOnlyWhereThereIsOne) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Show();
    // Esc on a window with a Cancel button clicks it, and that click hides TestDialog.
    dialog.Text1.SetFocus();
    pressKey(dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.cancelClicks, 1);
    EXPECT_FALSE(dialog.isVisible());

    NoCancelDialog& other = form<NoCancelDialog>();
    other.Show();
    pressKey(other, Qt::Key_Escape);
    EXPECT_TRUE(other.isVisible()) << "Qt's reject must not close it";

    // SizableDialog has a Cancel button yet ignores Esc, and no click is counted.
    SizableDialog& sizable = form<SizableDialog>();
    sizable.Show();
    pressKey(sizable, Qt::Key_Escape);
    EXPECT_TRUE(sizable.isVisible());
    EXPECT_EQ(sizable.cancelClicks, 0);
}

// Maps a case's window name to its form; any name other than the first two gives OptionDialog.
Form& testWindow(const std::string& name) {
    if (name == "TestDialog") {
        return form<TestDialog>();
    }
    if (name == "NoCancelDialog") {
        return form<NoCancelDialog>();
    }
    return form<OptionDialog>();
}

// Enter presses the focused command button; elsewhere the window's default button, if any.
// Space presses only the focused button.
TEST_F(FormTest, EnterPressesTheFocusedButtonOrElseTheDefaultButton) {
    const struct {
        const char* window;
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QStringList clicked;
    } cases[] = {
        {"TestDialog", "Text1", Qt::Key_Return, Qt::NoModifier, {"cmdOK"}},
        {"TestDialog", "Text1", Qt::Key_Enter, Qt::KeypadModifier, {"cmdOK"}},
        {"TestDialog", "cmdOK", Qt::Key_Return, Qt::NoModifier, {"cmdOK"}},
        {"TestDialog", "cmdCanc", Qt::Key_Return, Qt::NoModifier, {"cmdCanc"}},
        {"TestDialog", "cmdCanc", Qt::Key_Enter, Qt::KeypadModifier, {"cmdCanc"}},
        {"TestDialog", "cmdHelp", Qt::Key_Return, Qt::NoModifier, {"cmdHelp"}},
        {"TestDialog", "cmdHelp", Qt::Key_Space, Qt::NoModifier, {"cmdHelp"}},
        {"TestDialog", "Text1", Qt::Key_Space, Qt::NoModifier, {}},
        {"NoCancelDialog", "cmdClose", Qt::Key_Return, Qt::NoModifier, {"cmdClose"}},
        {"OptionDialog", "chkDate", Qt::Key_Return, Qt::NoModifier, {}},
        {"OptionDialog", "optUnit(1)", Qt::Key_Return, Qt::NoModifier, {}},
    };
    // Each case starts with a new window: unloadAll and processEvents at the end of the case
    // delete the one used.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ", " + c.focus + ", key " +
                     QKeySequence(c.key).toString().toStdString());
        Form& window = testWindow(c.window);
        window.Show();
        ASSERT_TRUE(activate(window));
        // OtherFocusReason is a focus move by the program; the ASSERT makes sure the key lands on
        // the named control.
        findControl(window, c.focus)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(focusedName(), c.focus);
        // ClickLog records the buttons of the window that raise Click from here on; an empty list
        // means the key clicked nothing, as for Space in a text box or Return on a check box or
        // option button.
        const ClickLog log(window);
        keyOnFocus(c.key, c.modifiers);
        EXPECT_EQ(log.clicked(), c.clicked);
        WindowRegistry::unloadAll();
        processEvents();
    }
}

// The heavier frame goes with the focus among the buttons and comes back to the default button
// when the focus leaves them; a window without a default button has it only on a focused one.
TEST_F(FormTest, TheFocusedButtonDrawsAsTheDefaultButton) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Show();
    ASSERT_TRUE(activate(dialog));
    // Lists the buttons drawn with the default frame, in OK, Cancel, Help order.
    const auto framed = [&dialog] {
        QStringList names;
        for (CommandButton* button : {&dialog.cmdOK, &dialog.cmdCanc, &dialog.cmdHelp}) {
            if (button->showsAsDefault()) {
                names.append(button->objectName());
            }
        }
        return names;
    };
    const struct {
        const char* focus;
        QStringList framed;
    } steps[] = {{"Text1", {"cmdOK"}},   {"cmdCanc", {"cmdCanc"}}, {"cmdHelp", {"cmdHelp"}},
                 {"cboName", {"cmdOK"}}, {"cmdOK", {"cmdOK"}},     {"Text1", {"cmdOK"}}};
    // Focus on cmdCanc or cmdHelp moves the frame to that button; focus on Text1 or cboName brings
    // it back to cmdOK.
    for (const auto& step : steps) {
        findControl(dialog, step.focus)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(framed(), step.framed) << step.focus;
    }
    NoCancelDialog& other = form<NoCancelDialog>();
    other.Show();
    ASSERT_TRUE(activate(other));
    EXPECT_TRUE(other.cmdClose.showsAsDefault());
    // Without a default button, cmdClose keeps the frame only while it has the focus.
    other.cmdClose.clearFocus();
    EXPECT_FALSE(other.cmdClose.showsAsDefault());
}

TEST_F(FormTest, WindowManagerCloseRunsCancelOrNothing) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Show();
    // The window manager's close acts as a click on Cancel where there is one and is ignored
    // otherwise, so NoCancelDialog stays visible and loaded.
    closeFromWindowManager(dialog);
    EXPECT_EQ(dialog.cancelClicks, 1);

    NoCancelDialog& other = form<NoCancelDialog>();
    other.Show();
    closeFromWindowManager(other);
    EXPECT_TRUE(other.isVisible());
    EXPECT_TRUE(formExists<NoCancelDialog>());

    SizableDialog& sizable = form<SizableDialog>();
    // Its Cancel unloads it, so count the clicks outside the window.
    int cancelClicks = 0;
    QObject::connect(&sizable.cmdCanc, &CommandButton::Click, &sizable,
                     [&cancelClicks] { ++cancelClicks; });
    sizable.Show();
    closeFromWindowManager(sizable);
    EXPECT_EQ(cancelClicks, 1) << "its Cancel answers the close, not Esc";
    EXPECT_FALSE(formExists<SizableDialog>());
}

TEST_F(FormTest, ScriptedModalActsOnTheWindowAndReturnsWhenItIsHidden) {
    // actOnModal runs its action once the named window is shown modally; the action types, clicks
    // OK, which hides the window, and ShowModal returns with the window still loaded holding the
    // typed text.
    seam.actOnModal(QStringLiteral("TestDialog"), [](Form& shown) {
        EXPECT_TRUE(shown.isVisible());
        EXPECT_TRUE(shown.isModal() || shown.windowModality() == Qt::ApplicationModal);
        typeInto(shown, QStringLiteral("Text1"), QStringLiteral("42"));
        click(shown, QStringLiteral("cmdOK"));
    });
    form<TestDialog>().ShowModal();
    EXPECT_EQ(form<TestDialog>().Text1.Text(), QStringLiteral("42"));
    EXPECT_EQ(form<TestDialog>().okClicks, 1);
    EXPECT_FALSE(form<TestDialog>().isVisible());
    EXPECT_EQ(seam.modalsShown(), QStringList{QStringLiteral("TestDialog")});
}

TEST_F(FormTest, SelfDestroyingDialogOpensTheNextOneAndABoxThroughTheScript) {
    int answer = 0;
    // ChainFirst's cmdNext unloads ChainFirst and shows ChainSecond; the chain shows one message
    // box, titled "Chain", whose scripted mbOK answer reaches afterwards.
    seam.actOnModal(QStringLiteral("ChainFirst"),
                    [](Form& shown) { click(shown, QStringLiteral("cmdNext")); });
    seam.actOnModal(QStringLiteral("ChainSecond"), [](Form& shown) {
        EXPECT_FALSE(formExists<ChainFirst>()) << "the first window unloaded itself";
        click(shown, QStringLiteral("cmdDone"));
    });
    seam.answerMsgBox(mbOK);
    form<ChainFirst>().afterwards = [&answer](int a) { answer = a; };
    form<ChainFirst>().ShowModal();
    // Running the events completes the deferred deletions, so neither window exists afterwards.
    processEvents();
    EXPECT_EQ(answer, mbOK);
    EXPECT_FALSE(formExists<ChainFirst>());
    EXPECT_FALSE(formExists<ChainSecond>());
    ASSERT_EQ(seam.msgBoxes().size(), 1);
    EXPECT_EQ(seam.msgBoxes().front().title, QStringLiteral("Chain"));
}

// The same chain through the real seam: real nested event loops, driven by a timer that
// presses the buttons of whatever window is on top. The presses are queued: a timer does not
// fire again while its own handler runs a nested loop.
TEST(RealModalLoops, SelfDestroyingDialogOpensTheNextOneAndABox) {
    QStringList order;
    QTimer driver;
    driver.setInterval(5);
    // Acts only on the active modal widget: a message box gets OK, each chain window its own
    // button, and with none shown it waits for the next tick.
    QObject::connect(&driver, &QTimer::timeout, &driver, [&order] {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(top)) {
            order << QStringLiteral("box");
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click,
                                      Qt::QueuedConnection);
        } else if (top->objectName() == QLatin1String("ChainFirst")) {
            order << QStringLiteral("first");
            QMetaObject::invokeMethod(top->findChild<QPushButton*>(QStringLiteral("cmdNext")),
                                      &QAbstractButton::click, Qt::QueuedConnection);
        } else if (top->objectName() == QLatin1String("ChainSecond")) {
            order << QStringLiteral("second");
            QMetaObject::invokeMethod(top->findChild<QPushButton*>(QStringLiteral("cmdDone")),
                                      &QAbstractButton::click, Qt::QueuedConnection);
        }
    });
    driver.start();
    int answer = 0;
    // The QPointer tells whether ChainFirst has been deleted: it must still exist inside
    // afterwards and be gone only after the events run.
    QPointer<ChainFirst> first(&form<ChainFirst>());
    first->afterwards = [&](int a) {
        answer = a;
        order << QStringLiteral("after");
        EXPECT_FALSE(first.isNull()) << "deleted while its own handler still runs";
    };
    first->ShowModal();
    order << QStringLiteral("returned");
    driver.stop();
    processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(answer, mbOK);
    // The expected order has the box answered before afterwards runs, and ShowModal returning last
    // of all.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("box"),
                           QStringLiteral("after"), QStringLiteral("returned")}));
}

TEST_F(FormTest, UnexpectedModalWindowOrBoxFailsTheTest) {
    {
        ScriptedSeam inner;
        // Each inner seam reports an unscripted box or modal window as a nonfatal failure; the
        // last block shows a seam destroyed with an answer nobody used failing with "never came".
        EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Hi"), mbExclamation, QStringLiteral("T")),
                                "unexpected message box");
    }
    {
        ScriptedSeam inner;
        EXPECT_NONFATAL_FAILURE(form<NoCancelDialog>().ShowModal(), "unexpected modal window");
    }
    // The unexpected modal window is not left showing.
    EXPECT_FALSE(form<NoCancelDialog>().isVisible());
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedSeam inner;
            inner.answerMsgBox(mbOK);
        },
        "never came");
}

TEST_F(FormTest, ActivateOnFirstShowAndOnReturnFromAChildWindow) {
    TestDialog& dialog = form<TestDialog>();
    dialog.Show();
    processEvents();
    // Activations count the first show and the return to this window after a modal child closes,
    // while a message box closing over it adds none.
    EXPECT_EQ(dialog.activations, 1);
    seam.actOnModal(QStringLiteral("ChainSecond"),
                    [](Form& shown) { click(shown, QStringLiteral("cmdDone")); });
    form<ChainSecond>().ShowModal();
    processEvents();
    EXPECT_EQ(dialog.activations, 2);
    // A message box over it is no child window of the program.
    seam.answerMsgBox(mbOK);
    MsgBox(QStringLiteral("p"), mbExclamation, QStringLiteral("t"));
    processEvents();
    EXPECT_EQ(dialog.activations, 2);
}

// A message box closed right before its window hides: the window system's activation of the
// window reaches it only once it is hidden. Shown again, the window has the focus where it
// was, and it was never activated while out of view.
TEST_F(FormTest, AnActivationArrivingAfterTheHideLeavesTheFocusWhereItWas) {
    TestDialog& dialog = form<TestDialog>();
    // other gives the activation somewhere to go while dialog is hidden.
    TestDialog other;
    other.Show();
    dialog.Show();
    ASSERT_TRUE(activate(dialog));
    dialog.cmdOK.setFocus(Qt::TabFocusReason);
    dialog.Hide();
    ASSERT_TRUE(activate(other));
    const int activations = dialog.activations;

    // A late activation of the hidden dialog must not count, so the activation handler cannot move
    // the focus while the window is out of view.
    QApplication::setActiveWindow(&dialog);
    processEvents();
    EXPECT_EQ(dialog.activations, activations);
    ASSERT_TRUE(activate(other));
    dialog.Show();
    ASSERT_TRUE(activate(dialog));
    EXPECT_EQ(focusedName(), QStringLiteral("cmdOK"));
}

TEST_F(FormTest, CentresOnTheScreenInTwips) {
    setScreenSizeForTesting(QSize(800, 600));
    // At 15 twips to the pixel, 800 by 600 is 12000 by 9000 twips; centring gives 3052.5 and 3135
    // twips, which become 203 and 209 pixels, the fraction dropped.
    EXPECT_EQ(screenSizeTwips(), QSize(12000, 9000));
    TestDialog& dialog = form<TestDialog>();   // its Load centres it
    EXPECT_EQ(dialog.pos(), QPoint(203, 209)); // (12000 - 5895) / 2, (9000 - 2730) / 2 twips
}

TEST(MousePointerState, IsNotAStack) {
    // Two Hourglass settings undone by one Default leave no override cursor, so repeated settings
    // do not stack.
    setMousePointer(MousePointer::Hourglass);
    setMousePointer(MousePointer::Hourglass);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(MousePointer::Default);
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A handler with an early way out, noting the pointer it runs under.
void busyHandler(bool leaveEarly, MousePointer& during) {
    // The guard's destructor puts the default pointer back on both ways out.
    BusyPointer busy;
    if (leaveEarly) {
        during = mousePointer();
        return;
    }
    during = mousePointer();
}

TEST(BusyPointer, ShowsTheHourglassUntilTheHandlerLeavesByEitherWay) {
    for (const bool leaveEarly : {true, false}) {
        SCOPED_TRACE(leaveEarly ? "early return" : "end of the handler");
        MousePointer during = MousePointer::Default;
        busyHandler(leaveEarly, during);
        EXPECT_EQ(during, MousePointer::Hourglass);
        EXPECT_EQ(mousePointer(), MousePointer::Default);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(BusyPointer, ANestedGuardsEndShowsTheDefaultPointer) {
    {
        // Ending the inner guard returns to the default pointer even while the outer guard lives,
        // and the outer guard's end then changes nothing.
        BusyPointer outer;
        {
            BusyPointer inner;
            EXPECT_EQ(mousePointer(), MousePointer::Hourglass);
        }
        EXPECT_EQ(mousePointer(), MousePointer::Default);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyPointer, DoneEndsItEarlyAndItsScopeEndThenChangesNothing) {
    std::optional<BusyPointer> first;
    first.emplace();
    // done ends the first guard's hourglass at once; destroying that guard later must leave the
    // second guard's hourglass in place.
    first->done();
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    {
        BusyPointer second;
        first.reset(); // must not end the hourglass of the second
        EXPECT_EQ(mousePointer(), MousePointer::Hourglass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(mousePointer(), MousePointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OneShotTimer, FiresOnceWhenItsIntervalHasPassed) {
    // ManualTimers moves time only through advance: the 3000 ms one-shot fires at exactly 3000,
    // then turns itself off, and enabling and disabling it before any time passes gives no further
    // tick.
    ManualTimers clock;
    QObject owner;
    Timer splash(&owner, QStringLiteral("SplashTimer"), 3000, true);
    int ticks = 0;
    QObject::connect(&splash, &Timer::Elapsed, &owner, [&ticks] { ++ticks; });
    clock.advance(2999);
    EXPECT_EQ(ticks, 0);
    clock.advance(1);
    EXPECT_EQ(ticks, 1);
    clock.advance(10000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(splash.Enabled());
    splash.setEnabled(true);
    splash.setEnabled(false);
    clock.advance(10000);
    EXPECT_EQ(ticks, 1);
}

TEST(OneShotTimer, RunsOnTheRealClockWithoutTheManualOne) {
    QObject owner;
    // Without ManualTimers the 10 ms timer must quit the loop well within 1500 ms; the 2000 ms
    // single shot ends the loop if the timer never fires.
    Timer timer(&owner, QStringLiteral("Timer1"), 10, true);
    QEventLoop loop;
    QObject::connect(&timer, &Timer::Elapsed, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();
    EXPECT_LT(elapsed.elapsed(), 1500);
}

} // namespace
