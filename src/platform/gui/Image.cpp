/*
 * Shows a picture read from a file under the program's folder. The unscaled picture is kept, and a
 * copy stretched to the control's size, aspect ratio ignored, is shown after each load and each
 * resize.
 */
#include "Image.h"

#include "ProgramFiles.h"

#include <QImageReader>

namespace qb {

Image::Image(QWidget* parent, const QString& name, const Place& place)
    : Control<QLabel>(parent, name, place) {
    setAlignment(Qt::AlignCenter);
}

Status Image::loadPicture(const QString& programRelativePath) {
    const FoundFile file = findProgramFile(programRelativePath);
    // On failure the picture shown before stays.
    if (!file.ok) {
        return Status::failure(file.errorText);
    }
    QImageReader reader(file.path);
    const QImage picture = reader.read();
    // An unreadable file also keeps the previous picture; the error gives the path and the
    // reader's reason.
    if (picture.isNull()) {
        return Status::failure(
            QStringLiteral("Cannot read the picture %1: %2").arg(file.path, reader.errorString()));
    }
    m_picture = QPixmap::fromImage(picture);
    showPicture();
    return Status::success();
}

void Image::resizeEvent(QResizeEvent* event) {
    Control<QLabel>::resizeEvent(event);
    showPicture();
}

void Image::showPicture() {
    // Without a picture the label keeps whatever it shows.
    if (!m_picture.isNull()) {
        setPixmap(m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

} // namespace qb
