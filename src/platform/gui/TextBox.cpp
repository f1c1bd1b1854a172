/*
 * Wraps a line edit so that Change fires only when the text differs from the last text seen. The
 * text given to the constructor counts as already seen.
 */
#include "TextBox.h"

namespace qb {

TextBox::TextBox(QWidget* parent, const QString& name, const Place& place, const QString& text)
    : Control<QLineEdit>(parent, name, place), m_lastText(text) {
    initBackColor(sysWindowBackground);
    QLineEdit::setText(text);
    connect(this, &QLineEdit::textChanged, this, &TextBox::textEdited);
}

void TextBox::setText(const QString& text) {
    QLineEdit::setText(text);
}

void TextBox::textEdited(const QString& text) {
    if (text == m_lastText) {
        return;
    }
    m_lastText = text;
    emit Change();
}

} // namespace qb
