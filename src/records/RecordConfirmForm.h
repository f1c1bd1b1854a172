#pragma once

#include "RecordSide.h"

#include <CommandButton.h>
#include <FieldTable.h>
#include <Form.h>
#include <Label.h>
#include <Status.h>

#include <cstdint>
#include <memory>
#include <optional>

// The database confirmation dialog of either side: it shows the record about to be added,
// changed or deleted (or dropped from the simulation), carries the pending operation out on
// its action button and refreshes the property dialog. Each side's window declares its
// controls and attaches them; the texts are the side's.
class RecordConfirmForm : public qb::Form {
    Q_OBJECT
public:
    struct Controls {
        qb::Label& titleStrip;
        qb::Label& message;
        qb::Label& instruction;
        qb::Label& name; // the name the operation acts on
        qb::CommandButton& cmdDB_OK;
        qb::CommandButton& cmdDB_Canc;
        qb::CommandButton& cmdDB_Help;
        qb::FieldTable values; // the value labels
    };

protected:
    RecordConfirmForm(const QString& name, qb::FormStyle style, int clientWidthTwips,
                      int clientHeightTwips, const RecordSide& side);
    // Run once from the window's constructor, when its controls exist.
    void attach(const Controls& controls);

    // Fills the texts, the name and the values by the pending operation. False when the
    // stored row to delete cannot be read: the fault is reported, and the window unloads.
    bool FormSettings();

private:
    void cmdDB_OK_Click();
    void cmdDB_Canc_Click();
    void cmdDB_Help_Click();

    void SetFrames();
    [[nodiscard]] qb::Status SetFrames_DEL();
    // The search for the shown name; the found row is current. A name no longer stored fails,
    // and so does any name once another file than the one the dialog was loaded from is under
    // the path.
    [[nodiscard]] qb::Status findShownRecord();
    [[nodiscard]] qb::Status AddRecord();
    [[nodiscard]] qb::Status ChangeRecord();
    [[nodiscard]] qb::Status DeleteRecord();

    // Every value and the name shown whole: a value label as wide as its text, the name on
    // as many whole lines as it needs, the window growing with it. The window never grows
    // past its place on the screen: a value wider than that ends in an ellipsis, a name taller
    // scrolls.
    void showTextsWhole();
    // Where on the screen the window may lie, its frame included.
    QRect placeOnScreen() const;
    // How much wider and taller the window can still grow there.
    QSize roomToGrow() const;
    void scrollName();
    void growRightAround(QWidget& grown);
    void growDown(QWidget& grown, int extraPixels);
    void growWindow(int extraWidth, int extraHeight);

    const RecordSide& m_side;
    std::unique_ptr<Controls> m_controls;
    // The file the rows held were read from when the dialog was loaded: what it shows and the
    // user confirms is of that file.
    std::optional<std::uint64_t> m_readFrom;
};
