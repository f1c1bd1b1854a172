#pragma once

#include <QFileDialog>

namespace qb {

// Qt's own save dialog. Its name field reads a quotation mark as the edge of one of several
// names, so that the file would go under a part of the name typed: a name holding one is
// refused with a box that names the character, and the dialog stays up to correct it.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const QString& title, const QString& folder,
                   const QString& filter);

    void accept() override;
};

} // namespace qb
