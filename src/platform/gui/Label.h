#pragma once

#include "Control.h"

#include <QLabel>

namespace qb {

// Label alignments: 0 left, 1 right, 2 centred.
inline constexpr int alignLeft = 0;
inline constexpr int alignRight = 1;
inline constexpr int alignCenter = 2;

// A caption that wraps within its width. Opaque on the button face by default; a transparent
// label shows its container through it.
class Label : public Control<QLabel> {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const Place& place,
          const QString& caption = QString());

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    void setAlignment(int alignment);
    // Text in the middle of the label's height instead of at its top, so a value label
    // lines up with a shorter caption beside it.
    void setMiddle(bool middle);
    void setTransparent(bool transparent);
    bool Transparent() const { return !autoFillBackground(); }
    // A word longer than the label's width breaks where it must instead of running past the
    // side, so that a long name shows whole on as many lines as it needs.
    void setBreakLongWords(bool breakLongWords);
    // A caption wider than the label ends in an ellipsis, and the tooltip holds it whole, or
    // as much of it as the screen does.
    void setEllipsis(bool ellipsis);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showCaption();

    QString m_caption;
    bool m_breakLongWords = false;
    bool m_ellipsis = false;
};

// The strip across the top of a dialog: back colour &H404000, white bold 9.75 pt, centred.
// A window greys it (&H808080) while a child window is open over it.
inline constexpr Colour titleStripColour = 0x404000;
inline constexpr Colour titleStripGrey = 0x808080;
void makeTitleStrip(Label& label);

} // namespace qb
