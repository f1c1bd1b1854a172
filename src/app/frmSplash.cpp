/*
 * Shows the splash window for the timer's interval and then hands over to the main window.
 * Form_Load writes the version and owner lines into the shared program info, starts an hourglass
 * held in m_busy and loads the pictures. When the timer elapses, SplashTimer_Timer shows the main
 * window, unloads the splash and only then drops the hourglass.
 */
#include "frmSplash.h"

#include "Cp1252.h"
#include "MissingPictures.h"
#include "ProgramState.h"
#include "WindowRegistry.h"
#include "frmMain.h"

frmSplash::frmSplash() : Form(QStringLiteral("frmSplash"), qb::FormStyle::Dialog, 5595, 3945) {
    Label1.setFontSpec({QStringLiteral("MS Sans Serif"), 24, true});
    for (qb::Label* label : {&Label2, &Label3, &Label4}) {
        label->setAlignment(qb::alignCenter);
    }
    Label2.setTransparent(true);
    Label3.setTransparent(true);
    Label2.setFontSpec({QStringLiteral("MS Sans Serif"), 9.75, true});
    Label4.setFontSpec({QStringLiteral("MS Sans Serif"), 9.75, true});
    connect(&SplashTimer, &qb::Timer::Elapsed, this, &frmSplash::SplashTimer_Timer);
}

void frmSplash::Form_Load() {
    ProgramInfo& info = prog().info;
    info.VersionText = QStringLiteral("Version 2.00");
    prog().units.CircleCSign = QString(qb::cp1252ToChar(169));
    info.OwnerLine =
        QStringLiteral("Copyright ") + prog().units.CircleCSign + QStringLiteral(" 2026 Tarnwick");
    // The hourglass is a member, not a local, so it outlives Form_Load and covers the wait until
    // the timer fires.
    m_busy.emplace();
    Label2.setCaption(QStringLiteral("A Model to Calculate Chemical \r\n"
                                     "Behaviour in Sediment - Water Systems"));
    Label3.setCaption(info.OwnerLine + QStringLiteral("\r\n") + info.VersionText);
    QStringList missing;
    for (const qb::Status& status : {setIconFile(QStringLiteral("\\Images\\Qubd.ico")),
                                     Image1.loadPicture(QStringLiteral("\\Images\\Qubd.ico"))}) {
        if (!status.ok()) {
            missing.append(status.errorText());
        }
    }
    reportMissingPictures(missing);
    centre();
}

void frmSplash::SplashTimer_Timer() {
    qb::form<frmMain>().Show();
    Unload();
    m_busy.reset();
}
