#pragma once

#include "Control.h"
#include "Status.h"

#include <QLabel>

namespace qb {

// A picture from an icon or image file, stretched to the control's size.
class Image : public Control<QLabel> {
    Q_OBJECT
public:
    Image(QWidget* parent, const QString& name, const Place& place);

    // The file is found under the program's folder, letter case ignored ("\Images\Check.ico").
    Status loadPicture(const QString& programRelativePath);
    bool hasPicture() const { return !m_picture.isNull(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPicture();

    QPixmap m_picture;
};

} // namespace qb
