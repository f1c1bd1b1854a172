#include "ComboBox.h"

#include "EnterKey.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace qb {

ComboBox::ComboBox(QWidget* parent, const QString& name, const Place& place)
    : Control<QComboBox>(parent, name, place) {
    initBackColor(sysWindowBackground);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    connect(this, &QComboBox::editTextChanged, this, &ComboBox::textEdited);
    connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

void ComboBox::setText(const QString& text) {
    setEditText(text);
}

void ComboBox::Clear() {
    clear();
    setEditText(QString());
}

void ComboBox::AddItem(const QString& item) {
    const QString kept = currentText();
    const int keptIndex = currentIndex();
    {
        const QSignalBlocker blocker(this);
        addItem(item);
        // Adding the first entry would otherwise select it and show it as the text.
        setCurrentIndex(keptIndex);
        setEditText(kept);
    }
    m_lastText = kept;
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the window's default button; an editable Qt combo would take it to
    // select a matching entry.
    if (isEnterKey(*event)) {
        event->ignore();
        return;
    }
    Control<QComboBox>::keyPressEvent(event);
}

void ComboBox::textEdited(const QString& text) {
    if (text == m_lastText) {
        return;
    }
    m_lastText = text;
    emit Change();
}

} // namespace qb
