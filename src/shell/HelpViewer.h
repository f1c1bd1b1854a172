#pragma once

#include "HelpPages.h"

#include "ProgramState.h"

#include <Form.h>
#include <Label.h>
#include <RichTextBox.h>
#include <WindowRegistry.h>

// What both help viewers do: turn HelpKey into a title and a page when loaded, and on Close
// give the caller's title strip its colour back, go, and empty HelpKey.
class HelpViewer : public qb::Form {
    Q_OBJECT
public:
    qb::Label Label1; // title strip
    qb::RichTextBox RichTextBox1;

protected:
    HelpViewer(const QString& name, int width, int height, int stripWidth,
               const qb::Place& richTextPlace, const QList<HelpPage>& pages);

    void Form_Load() override;
    // The Close button's click: ResetColour, destroy the viewer, HelpKey = "".
    void closeViewer();

private:
    void SetFile();
    void ResetColour();

    const QList<HelpPage>& m_pages;
};

// A window's Help: grey its title strip, set the help key, show the viewer; the viewer gives
// the strip its colour back when it closes.
template <class Viewer>
void showHelp(qb::Label& titleStrip, const QString& helpKey) {
    titleStrip.setBackColor(qb::titleStripGrey);
    prog().ui.HelpKey = helpKey;
    qb::form<Viewer>().ShowModal();
}
