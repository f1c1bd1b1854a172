#pragma once

#include <QString>

namespace qb {
class RichTextBox;
}

// Shows one of the program's rich-text pages, named relative to the program's folder. A page
// that is missing, is not a file, is too large or cannot be read is said, with its file and the
// reason, in a box (style 48) with the window's title, and the view shows the same text instead
// of the page. Returns whether the page is shown.
bool showProgramPage(qb::RichTextBox& view, const QString& relativePath, const QString& title);
