#include "Frame.h"

namespace qb {

Frame::Frame(QWidget* parent, const QString& name, const Place& place, const QString& caption)
    : Control<QGroupBox>(parent, name, place) {
    setTitle(caption);
    setFlat(false);
}

} // namespace qb
