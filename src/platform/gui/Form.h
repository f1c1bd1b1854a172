#pragma once

#include "Colours.h"
#include "Status.h"

#include <QDialog>
#include <QString>
#include <functional>

class QEventLoop;
class QPainter;

namespace qb {

class CommandButton;

enum class FormStyle {
    // No caption bar or control box, a fixed thin border, no task-bar entry.
    Dialog,
    // A sizable border and a task-bar entry, no caption bar or control box.
    SizableDialog,
    // A normal frame with caption, minimise, maximise and close boxes; shown maximised.
    Main,
};

// One window. Its client area and the places of its controls are in twips. Derived classes
// build their controls in the constructor and do their first work in Form_Load, which the
// window registry runs once, right after creating the window.
class Form : public QDialog {
    Q_OBJECT
public:
    Form(const QString& name, FormStyle style, int clientWidthTwips, int clientHeightTwips);
    ~Form() override;

    FormStyle style() const { return m_style; }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int Width() const;
    int Height() const;
    int Left() const;
    int Top() const;
    void setLeft(int twips);
    void setTop(int twips);
    // left = (screen width - window width) / 2, top likewise, in twips.
    void centre();

    Colour BackColor() const { return m_backColour; }
    void setBackColor(Colour colour);
    // The thin fixed border of a dialog, which the window draws itself; nothing for the others.
    void drawBorder(QPainter& painter) const;
    // The window's icon, from a file under the program's folder.
    Status setIconFile(const QString& programRelativePath);

    // Modeless; the main window comes up maximised.
    void Show();
    // Through the modal seam: returns when the window is hidden or unloaded.
    void ShowModal();
    // Hides the window and keeps its state.
    void Hide();
    // Destroys the window: it leaves the window registry at once and is deleted when control
    // is back in the event loop, so a handler may unload its own window and go on.
    void Unload();
    bool isUnloaded() const { return m_unloaded; }

    // Run by the window registry right after construction.
    void runLoad();

    // The button that Esc and the window manager's close press (set by CommandButton).
    void setCancelButton(CommandButton* button);
    CommandButton* cancelButton() const { return m_cancelButton; }
    // A button that the window manager's close presses without being the cancel button
    // (a Cancel that does not answer Esc).
    void setCloseBoxButton(CommandButton* button) { m_closeBoxButton = button; }

    // Shows the window modally and calls whileShown, which returns when the modal time is
    // over (the real seam runs an event loop, a test its script); then the window that was
    // active before becomes active again.
    static void runModal(Form& form, const std::function<void(Form&)>& whileShown);
    // Runs an event loop until the window is hidden or destroyed.
    void waitWhileShown();

    void setVisible(bool visible) override;

protected:
    virtual void Form_Load() {}
    // Each time the window becomes the program's active window: on its first show and on
    // coming back from a child window, not on coming back from another application.
    virtual void Form_Activate() {}
    // The window manager's close (Alt+F4, close box). Without a control box it presses the
    // close-box or cancel button where there is one and is ignored otherwise; the main
    // window unloads.
    virtual void Form_CloseBox();

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void reject() override {}

private:
    void placeAt(const QPoint& pixels);
    // Shown again, a window can be told by the window system that it lies where it does not
    // (at the screen's corner, while it shows where it was); a box or list placed over it
    // would go there. It takes the place it was given or moved to back when it is activated.
    void keepPlace();

    FormStyle m_style;
    QPoint m_place;
    bool m_placed = false;
    int m_clientWidth;
    int m_clientHeight;
    Colour m_backColour = sysButtonFace;
    bool m_loaded = false;
    bool m_unloaded = false;
    CommandButton* m_cancelButton = nullptr;
    CommandButton* m_closeBoxButton = nullptr;
    QEventLoop* m_modalLoop = nullptr;
};

} // namespace qb
