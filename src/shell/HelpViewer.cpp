/*
 * Shares the behaviour of both help viewers. On load it looks HelpKey up in the viewer's own table
 * and shows that page. On close it gives the caller's title strip its colour back, then unloads
 * the viewer and empties HelpKey.
 */
#include "HelpViewer.h"

#include "ProgramPage.h"
#include "ProgramState.h"

#include <MousePointer.h>
#include <WindowRegistry.h>

HelpViewer::HelpViewer(const QString& name, int width, int height, int stripWidth,
                       const qb::Place& richTextPlace, const QList<HelpPage>& pages)
    : Form(name, qb::FormStyle::Dialog, width, height),
      Label1(this, QStringLiteral("Label1"), {0, 0, stripWidth, 255}),
      RichTextBox1(this, QStringLiteral("RichTextBox1"), richTextPlace), m_pages(pages) {
    qb::makeTitleStrip(Label1);
}

void HelpViewer::Form_Load() {
    qb::BusyPointer busy;
    centre();
    SetFile();
}

void HelpViewer::SetFile() {
    // An unknown key returns early, leaving the strip caption and the text box as they are.
    const HelpPage* page = findHelpPage(m_pages, prog().ui.HelpKey);
    if (page == nullptr) {
        return;
    }
    Label1.setCaption(page->title);
    showProgramPage(RichTextBox1, page->page, page->title);
}

void HelpViewer::ResetColour() {
    qb::BusyPointer busy;
    const HelpPage* page = findHelpPage(m_pages, prog().ui.HelpKey);
    if (page != nullptr && !page->windowName.isEmpty()) {
        // A caller window or label that cannot be found is passed over without a message.
        if (qb::Form* caller = qb::WindowRegistry::findByName(page->windowName)) {
            if (auto* strip = caller->findChild<qb::Label*>(page->labelName)) {
                strip->setBackColor(qb::titleStripColour);
            }
        }
    }
}

void HelpViewer::closeViewer() {
    // ResetColour reads HelpKey, so it has to run before the key is cleared.
    ResetColour();
    Unload();
    prog().ui.HelpKey.clear();
}
