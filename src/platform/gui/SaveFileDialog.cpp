#include "SaveFileDialog.h"

#include "ModalSeam.h"

#include <QLineEdit>

namespace qb {

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                               const QString& filter)
    : QFileDialog(parent, title, folder, filter) {}

void SaveFileDialog::accept() {
    // Only the dialog's own widgets have the name field; a native dialog gives names whole.
    const auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field != nullptr && field->isVisible() && field->text().contains(u'"')) {
        MsgBox(field->text() +
                   QStringLiteral("\r\nA file name cannot contain the character \".\r\nChoose "
                                  "another name."),
               mbExclamation, windowTitle());
        return;
    }
    QFileDialog::accept();
}

} // namespace qb
