#pragma once

#include "Control.h"

#include <QPushButton>

namespace qb {

// A push button. The default button answers Enter; the cancel button answers Esc and the
// window manager's close of a window without a control box.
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

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_cancel = false;
};

} // namespace qb
