#pragma once

#include "Control.h"

#include <QPushButton>

namespace qb {

// A push button. Enter and Space press it while it has the focus; Enter elsewhere in the
// window presses the window's default button. The cancel button answers Esc and the window
// manager's close of a window without a control box.
class CommandButton : public Control<QPushButton> {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const Place& place, const QString& caption);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    void setDefault(bool isDefault);
    bool Default() const { return isDefault(); }
    void setCancel(bool isCancel);
    bool Cancel() const { return m_cancel; }

    // Drawn with the default button's heavier frame: while it has the focus, and as the
    // window's default button while no other command button has the focus.
    bool showsAsDefault() const;

signals:
    void Click();

protected:
    void initStyleOption(QStyleOptionButton* option) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The window's default button gives up or takes back its frame as the focus moves.
    void updateWindowDefault();

    bool m_cancel = false;
};

} // namespace qb
