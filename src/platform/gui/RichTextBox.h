#pragma once

#include "Control.h"
#include "Status.h"

#include <QTextBrowser>

namespace qb {

class Printer;

// A read-only view of a rich-text page; the user can select and copy text but not edit it.
class RichTextBox : public Control<QTextBrowser> {
public:
    RichTextBox(QWidget* parent, const QString& name, const Place& place);

    // Shows the rich-text file; a missing or unreadable file leaves the view empty.
    Status loadFile(const QString& path);
    // The selected text when the user has selected some, otherwise the whole document.
    void printSelection(Printer& printer) const;
};

} // namespace qb
