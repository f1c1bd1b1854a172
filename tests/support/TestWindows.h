#pragma once

#include "CheckBox.h"
#include "ComboBox.h"
#include "CommandButton.h"
#include "Form.h"
#include "Frame.h"
#include "Image.h"
#include "Label.h"
#include "OptionButton.h"
#include "RichTextBox.h"
#include "TextBox.h"

#include <QStringList>
#include <functional>

namespace qb::testing {

// Small windows in the program's dialog style that the platform tests and the screenshot
// tool show. Each counts its events.

// A dialog with a title strip, a frame, a text box, a combo box, OK (default) and Cancel
// (answers Esc).
class TestDialog : public Form {
    Q_OBJECT
public:
    TestDialog();

    Label Label1{this, QStringLiteral("Label1"), {0, 0, 5895, 255}, QStringLiteral("Test Dialog")};
    Frame Frame1{this, QStringLiteral("Frame1"), {240, 360, 5415, 1575}};
    Label Label2{&Frame1,
                 QStringLiteral("Label2"),
                 {240, 360, 3375, 495},
                 QStringLiteral("First line\r\nsecond line")};
    TextBox Text1{&Frame1, QStringLiteral("Text1"), {3840, 360, 1215, 285}, QStringLiteral("10")};
    ComboBox cboName{&Frame1, QStringLiteral("cboName"), {240, 960, 3135, 315}};
    CommandButton cmdOK{
        this, QStringLiteral("cmdOK"), {2280, 2160, 975, 375}, QStringLiteral("OK")};
    CommandButton cmdCanc{
        this, QStringLiteral("cmdCanc"), {3480, 2160, 975, 375}, QStringLiteral("Cancel")};
    CommandButton cmdHelp{
        this, QStringLiteral("cmdHelp"), {4680, 2160, 975, 375}, QStringLiteral("&Help")};

    int loads = 0;
    int activations = 0;
    int textChanges = 0;
    int comboChanges = 0;
    int comboClicks = 0;
    int okClicks = 0;
    int cancelClicks = 0;

protected:
    void Form_Load() override;
    void Form_Activate() override { ++activations; }

private:
    void cmdOK_Click();
    void cmdCanc_Click();
};

// A dialog without a Cancel button: Esc and the window manager's close do nothing.
class NoCancelDialog : public Form {
    Q_OBJECT
public:
    NoCancelDialog();

    Label Label1{this, QStringLiteral("Label1"), {0, 0, 3000, 255}, QStringLiteral("No Cancel")};
    CommandButton cmdClose{
        this, QStringLiteral("cmdClose"), {1000, 600, 975, 375}, QStringLiteral("Close")};
};

// A window whose button unloads itself and then shows the next window modally and a box.
class ChainFirst : public Form {
    Q_OBJECT
public:
    ChainFirst();

    CommandButton cmdNext{
        this, QStringLiteral("cmdNext"), {240, 240, 975, 375}, QStringLiteral("Next")};
    // Run after the modal window and the box, with the box's answer.
    std::function<void(int)> afterwards;

private:
    void cmdNext_Click();
};

class ChainSecond : public Form {
    Q_OBJECT
public:
    ChainSecond();

    CommandButton cmdDone{
        this, QStringLiteral("cmdDone"), {240, 240, 975, 375}, QStringLiteral("Done")};

private:
    void cmdDone_Click();
};

// One option array across two frames, a check box and a second array of one frame.
class OptionDialog : public Form {
    Q_OBJECT
public:
    OptionDialog();

    Frame Frame1{this, QStringLiteral("Frame1"), {120, 120, 1935, 855}};
    Frame Frame2{this, QStringLiteral("Frame2"), {2160, 120, 1935, 855}};
    OptionArray optUnit{this, QStringLiteral("optUnit")};
    CheckBox chkDate{this,
                     QStringLiteral("chkDate"),
                     {120, 1080, 2000, 255},
                     QStringLiteral("Print  Date and Time ")};

    QList<int> clicks;
    int checkClicks = 0;
};

// A window of the sizable style with a Cancel that does not answer Esc.
class SizableDialog : public Form {
    Q_OBJECT
public:
    SizableDialog();

    CommandButton cmdCanc{
        this, QStringLiteral("cmdCanc"), {240, 240, 975, 375}, QStringLiteral("Cancel")};
    int cancelClicks = 0;
};

// A read-only text view beside a button.
class TextViewDialog : public Form {
    Q_OBJECT
public:
    TextViewDialog();

    RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1"), {120, 120, 3735, 1215}};
    CommandButton cmdClose{
        this, QStringLiteral("cmdClose"), {2880, 1440, 975, 375}, QStringLiteral("Close")};
};

// Shows a test window by its class name for the screenshot tool; false for an unknown name.
bool showTestWindow(const QString& name);
QStringList testWindowNames();

} // namespace qb::testing
