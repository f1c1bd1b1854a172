/*
 * Builds the small test forms: each constructor wires its controls' events to counters or
 * handlers. showTestWindow maps a class name to the form got through form<T>() and shows it.
 * ChainFirst and ChainSecond are in neither testWindowNames nor showTestWindow, so they cannot be
 * shown by name.
 */
#include "TestWindows.h"

#include "ModalSeam.h"
#include "WindowRegistry.h"

namespace qb::testing {

TestDialog::TestDialog() : Form(QStringLiteral("TestDialog"), FormStyle::Dialog, 5895, 2730) {
    makeTitleStrip(Label1);
    cmdOK.setDefault(true);
    cmdCanc.setCancel(true);
    // cmdHelp is made bold with the others but is connected to nothing here.
    for (CommandButton* button : {&cmdOK, &cmdCanc, &cmdHelp}) {
        button->setBold(true);
    }
    // Each event only bumps its counter, so tests compare the counts with the user actions they
    // made.
    connect(&Text1, &TextBox::Change, this, [this] { ++textChanges; });
    connect(&cboName, &ComboBox::Change, this, [this] { ++comboChanges; });
    connect(&cboName, &ComboBox::Click, this, [this] { ++comboClicks; });
    connect(&cmdOK, &CommandButton::Click, this, &TestDialog::cmdOK_Click);
    connect(&cmdCanc, &CommandButton::Click, this, &TestDialog::cmdCanc_Click);
}

void TestDialog::Form_Load() {
    ++loads;
    centre();
    cboName.AddItem(QStringLiteral("Benzene"));
    cboName.AddItem(QStringLiteral("Toluene"));
    // The combo's text starts as its first entry, Benzene.
    cboName.setText(cboName.List(0));
}

// OK and Cancel only hide this dialog, unlike the buttons of the other windows here, which unload
// theirs.
void TestDialog::cmdOK_Click() {
    ++okClicks;
    Hide();
}

void TestDialog::cmdCanc_Click() {
    ++cancelClicks;
    Hide();
}

NoCancelDialog::NoCancelDialog()
    : Form(QStringLiteral("NoCancelDialog"), FormStyle::Dialog, 3000, 1200) {
    makeTitleStrip(Label1);
    // cmdClose is connected straight to Form::Unload and is the only handler this window has.
    connect(&cmdClose, &CommandButton::Click, this, &Form::Unload);
}

ChainFirst::ChainFirst() : Form(QStringLiteral("ChainFirst"), FormStyle::Dialog, 1500, 900) {
    connect(&cmdNext, &CommandButton::Click, this, &ChainFirst::cmdNext_Click);
}

// The order is the point of this window: it unloads itself first. Then, still inside this click
// handler, it runs the second window modally and shows a box, so the handler has to keep working
// after its own form is unloaded.
void ChainFirst::cmdNext_Click() {
    Unload();
    form<ChainSecond>().ShowModal();
    const int answer =
        MsgBox(QStringLiteral("Second done"), mbExclamation, QStringLiteral("Chain"));
    // afterwards is optional; when it is unset, the box's answer is dropped.
    if (afterwards) {
        afterwards(answer);
    }
}

ChainSecond::ChainSecond() : Form(QStringLiteral("ChainSecond"), FormStyle::Dialog, 1500, 900) {
    connect(&cmdDone, &CommandButton::Click, this, &ChainSecond::cmdDone_Click);
}

void ChainSecond::cmdDone_Click() {
    Unload();
}

OptionDialog::OptionDialog() : Form(QStringLiteral("OptionDialog"), FormStyle::Dialog, 4215, 1455) {
    // Indexes 0 and 1 sit in Frame1 and 2 and 3 in Frame2, each pair at the same positions within
    // its frame, so one array spans both frames.
    optUnit.add(0, &Frame1, {240, 240, 1455, 255}, QStringLiteral("mol/m\u00b3 and mol"));
    optUnit.add(1, &Frame1, {240, 480, 1335, 255}, QStringLiteral("g/m\u00b3 and g"));
    optUnit.add(2, &Frame2, {240, 240, 1455, 255}, QStringLiteral("mol/m\u00b3 and mol"));
    optUnit.add(3, &Frame2, {240, 480, 1335, 255}, QStringLiteral("g/m\u00b3 and g"));
    // clicks records each clicked index in order; for example, clicking the second option in
    // Frame2 appends 3.
    connect(&optUnit, &OptionArray::Click, this, [this](int index) { clicks.append(index); });
    connect(&chkDate, &CheckBox::Click, this, [this] { ++checkClicks; });
}

SizableDialog::SizableDialog()
    : Form(QStringLiteral("SizableDialog"), FormStyle::SizableDialog, 3000, 1500) {
    setCloseBoxButton(&cmdCanc);
    // Unlike TestDialog's, this cmdCanc is not made the cancel button; its click counts and then
    // unloads.
    connect(&cmdCanc, &CommandButton::Click, this, [this] {
        ++cancelClicks;
        Unload();
    });
}

TextViewDialog::TextViewDialog()
    : Form(QStringLiteral("TextViewDialog"), FormStyle::Dialog, 3975, 1935) {
    RichTextBox1.setPlainText(QStringLiteral("A page to read and copy from."));
}

// Has to list the same names showTestWindow handles, since test_window prints it as its usage
// text.
QStringList testWindowNames() {
    return {QStringLiteral("TestDialog"), QStringLiteral("NoCancelDialog"),
            QStringLiteral("OptionDialog"), QStringLiteral("SizableDialog"),
            QStringLiteral("TextViewDialog")};
}

bool showTestWindow(const QString& name) {
    if (name == QLatin1String("TestDialog")) {
        form<TestDialog>().Show();
    } else if (name == QLatin1String("NoCancelDialog")) {
        form<NoCancelDialog>().Show();
    } else if (name == QLatin1String("OptionDialog")) {
        // OptionDialog is centred and its second option set before Show, so it appears with that
        // choice; the other windows show as built.
        OptionDialog& options = form<OptionDialog>();
        options.centre();
        options.optUnit(1).setValue(true);
        options.Show();
    } else if (name == QLatin1String("SizableDialog")) {
        form<SizableDialog>().Show();
    } else if (name == QLatin1String("TextViewDialog")) {
        form<TextViewDialog>().Show();
    } else {
        return false;
    }
    return true;
}

} // namespace qb::testing
