#pragma once

#include "Control.h"

#include <QLineEdit>

namespace qb {

// A one-line text box. Change runs on every change of the text, the program's writes
// included, but not when the same text is written again.
class TextBox : public Control<QLineEdit> {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const Place& place,
            const QString& text = QString());

    QString Text() const { return text(); }
    void setText(const QString& text);

signals:
    void Change();

private:
    void textEdited(const QString& text);

    QString m_lastText;
};

} // namespace qb
