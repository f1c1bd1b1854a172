#pragma once

#include <QList>
#include <QString>

// What the help viewers know of each help key: the title and page they show, and the title
// strip of the calling window that they give its colour back on Close.
struct HelpPage {
    QString key;
    QString title;
    QString page;       // relative to the program's folder, written as the caller names it
    QString windowName; // empty: the caller greys nothing
    QString labelName;
};

// Each viewer's own keys, in the order they are compared.
const QList<HelpPage>& smallHelpPages();
const QList<HelpPage>& largeHelpPages();

// The first entry whose key equals the text exactly (case counts); nullptr when none does.
const HelpPage* findHelpPage(const QList<HelpPage>& pages, const QString& key);
