/*
 * Adds the program's control settings to any Qt widget class: geometry read and written in twips,
 * Enabled and Visible as the control's own, a stored font spec, and back and fore colours that the
 * setters push into the widget. The getters return the stored values, so they stay as set even
 * where the palette or font is changed by other means.
 */
#pragma once

#include "Colours.h"
#include "Fonts.h"
#include "Twips.h"

#include <QPalette>
#include <QString>
#include <QWidget>

namespace qb {

// What every control has: its name as the Qt object name, a place in twips, its own
// Enabled and Visible, focus, font and colours.
template <class QtBase>
class Control : public QtBase {
public:
    // The default spec is applied at once, so the control carries its own font from the start
    // instead of its parent's.
    Control(QWidget* parent, const QString& name, const Place& place) : QtBase(parent) {
        this->setObjectName(name);
        setPlace(place);
        applyFont(*this, m_font);
    }

    void setPlace(const Place& place) { this->setGeometry(placeToPixels(place)); }
    // These are read back from the pixel geometry, so they come from the pixels and not from the
    // twips last set.
    int Left() const { return pixelsToTwips(this->x()); }
    int Top() const { return pixelsToTwips(this->y()); }
    int Width() const { return pixelsToTwips(this->width()); }
    int Height() const { return pixelsToTwips(this->height()); }
    void setLeft(int twips) { this->move(twipsToPixels(twips), this->y()); }
    void setTop(int twips) { this->move(this->x(), twipsToPixels(twips)); }

    // The control's own settings, whatever its container's are.
    bool Enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }
    // True when the control would show once its window shows, even while the window itself is
    // hidden.
    bool Visible() const { return this->isVisibleTo(this->window()); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }

    void setFontSpec(const FontSpec& spec) {
        m_font = spec;
        applyFont(*this, m_font);
    }
    // Each setter changes one part of the stored spec and reapplies the whole spec, so a size and
    // a weight set separately combine.
    void setBold(bool bold) {
        m_font.bold = bold;
        applyFont(*this, m_font);
    }
    void setFontSize(double points) {
        m_font.size = points;
        applyFont(*this, m_font);
    }
    const FontSpec& fontSpec() const { return m_font; }

    Colour BackColor() const { return m_backColour; }
    void setBackColor(Colour colour) {
        m_backColour = colour;
        QPalette palette = this->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, toQColor(colour));
        }
        this->setPalette(palette);
    }
    Colour ForeColor() const { return m_foreColour; }
    void setForeColor(Colour colour) {
        m_foreColour = colour;
        QPalette palette = this->palette();
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(role, toQColor(colour));
        }
        this->setPalette(palette);
    }

protected:
    // The kind's design default, without touching the palette.
    void initBackColor(Colour colour) { m_backColour = colour; }

private:
    FontSpec m_font;
    Colour m_backColour = sysButtonFace;
    Colour m_foreColour = sysButtonText;
};

} // namespace qb
