#pragma once

#include <CommandButton.h>
#include <Form.h>
#include <Label.h>
#include <RichTextBox.h>

// The page that describes the model's calculations, with printing.
class frmCalcs : public qb::Form {
    Q_OBJECT
public:
    frmCalcs();

    qb::Label Label1{this,
                     QStringLiteral("Label1"),
                     {0, 0, 9045, 255},
                     QStringLiteral("Quellbed Model Calculations")};
    qb::RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1"), {0, 240, 9015, 5775}};
    qb::CommandButton cmdClose{
        this, QStringLiteral("cmdClose"), {3360, 6120, 975, 375}, QStringLiteral("&Close")};
    qb::CommandButton cmdPrint{
        this, QStringLiteral("cmdPrint"), {4560, 6120, 975, 375}, QStringLiteral("&Print")};

    // The selected text, or the whole page when nothing is selected, onto the printer.
    void PrintCalcs();

protected:
    void Form_Load() override;

private:
    void cmdClose_Click();
    void cmdPrint_Click();

    bool m_pageShown = false; // a page that could not be shown is not printed
};
