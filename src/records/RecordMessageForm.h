#pragma once

#include "RecordSide.h"

#include <CommandButton.h>
#include <Form.h>
#include <Frame.h>
#include <Image.h>
#include <Label.h>
#include <TextBox.h>

#include <memory>

// The database message dialog of either side: it asks what to do with a record stored under
// the same name with other values, in the save layout (Change, Rename, Cancel) or the delete
// layout (Database, Simulation, Cancel), and hands the choice to the confirmation dialog.
// Each side's window declares its controls and attaches them; the texts are the side's.
class RecordMessageForm : public qb::Form {
    Q_OBJECT
public:
    struct Controls {
        qb::Label& titleStrip;
        qb::Image& icon;
        qb::Label& found;
        qb::Label& firstChoice;
        qb::Frame& renameFrame;
        qb::Label& renameChoice;
        qb::Label& newNameCaption;
        qb::TextBox& newName;
        qb::Frame& simulationFrame;
        qb::Label& simulationChoice;
        qb::Label& wayBack;
        qb::CommandButton& cmdDBMess1; // Change or Database
        qb::CommandButton& cmdDBMess2; // Rename
        qb::CommandButton& cmdDBMess3; // Simulation
        qb::CommandButton& cmdDBMessCanc;
        qb::CommandButton& cmdDBOpHelp;
    };

protected:
    RecordMessageForm(const QString& name, int clientWidthTwips, int clientHeightTwips,
                      const RecordSide& side);
    // Run once from the window's constructor, when its controls exist.
    void attach(const Controls& controls);

    void Form_Load() override;

private:
    void cmdDBMess1_Click();
    void cmdDBMess2_Click();
    void cmdDBMess3_Click();
    void cmdDBMessCanc_Click();
    void cmdDBOpHelp_Click();
    void newName_Change();

    void refuseName(const QString& prompt, const QString& title);
    // Goes on to the confirmation dialog with the operation now pending.
    void showConfirmation();
    bool saveLayout() const;

    const RecordSide& m_side;
    std::unique_ptr<Controls> m_controls;
};
