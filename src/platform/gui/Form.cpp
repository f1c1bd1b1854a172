#include "Form.h"

#include "CommandButton.h"
#include "ModalSeam.h"
#include "ProgramFiles.h"
#include "Screen.h"
#include "Twips.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace qb {

namespace {

// The program's window that was last active, so that coming back from another application
// is not taken for an activation.
QPointer<Form> s_lastActive;

Qt::WindowFlags flagsFor(FormStyle style) {
    switch (style) {
    case FormStyle::Dialog:
        return Qt::Tool | Qt::FramelessWindowHint;
    case FormStyle::SizableDialog:
        return Qt::Window | Qt::CustomizeWindowHint;
    case FormStyle::Main:
        return Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

} // namespace

Form::Form(const QString& name, FormStyle style, int clientWidthTwips, int clientHeightTwips)
    : QDialog(nullptr, flagsFor(style)), m_style(style), m_clientWidth(clientWidthTwips),
      m_clientHeight(clientHeightTwips) {
    setObjectName(name);
    setSizeGripEnabled(false);
    setModal(false);
    applyFont(*this, FontSpec{});
    const QSize size(twipsToPixels(clientWidthTwips), twipsToPixels(clientHeightTwips));
    if (style == FormStyle::Dialog) {
        setFixedSize(size);
    } else {
        resize(size);
    }
}

Form::~Form() {
    WindowRegistry::forget(this);
}

int Form::Width() const {
    return pixelsToTwips(width());
}
int Form::Height() const {
    return pixelsToTwips(height());
}
int Form::Left() const {
    return pixelsToTwips(x());
}
int Form::Top() const {
    return pixelsToTwips(y());
}
void Form::setLeft(int twips) {
    placeAt(QPoint(twipsToPixels(twips), y()));
}
void Form::setTop(int twips) {
    placeAt(QPoint(x(), twipsToPixels(twips)));
}

void Form::placeAt(const QPoint& pixels) {
    m_place = pixels;
    m_placed = true;
    move(pixels);
}

void Form::moveEvent(QMoveEvent* event) {
    // The user may move the active window; a move reported while the window is being shown
    // again may be the window system's stale idea of where it is.
    if (isActiveWindow()) {
        m_place = pos();
        m_placed = true;
    }
    QDialog::moveEvent(event);
}

void Form::keepPlace() {
    if (m_style != FormStyle::Main && m_placed && pos() != m_place) {
        move(m_place);
    }
}

void Form::centre() {
    const QSize screen = screenSizeTwips();
    setLeft((screen.width() - m_clientWidth) / 2);
    setTop((screen.height() - m_clientHeight) / 2);
}

void Form::setBackColor(Colour colour) {
    m_backColour = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    setPalette(palette);
    setAutoFillBackground(true);
}

Status Form::setIconFile(const QString& programRelativePath) {
    const FoundFile file = findProgramFile(programRelativePath);
    if (!file.ok) {
        return Status::failure(file.errorText);
    }
    const QIcon icon(file.path);
    if (icon.isNull()) {
        return Status::failure(QStringLiteral("Cannot read the icon %1").arg(file.path));
    }
    setWindowIcon(icon);
    return Status::success();
}

void Form::Show() {
    if (m_style == FormStyle::Main) {
        showMaximized();
    } else {
        show();
    }
    activateWindow();
}

void Form::ShowModal() {
    showModal(*this);
}

void Form::Hide() {
    hide();
}

void Form::Unload() {
    if (m_unloaded) {
        return;
    }
    m_unloaded = true;
    WindowRegistry::forget(this);
    hide();
    deleteLater();
}

void Form::runLoad() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    Form_Load();
}

void Form::setCancelButton(CommandButton* button) {
    m_cancelButton = button;
}

void Form::runModal(Form& form, const std::function<void(Form&)>& whileShown) {
    QPointer<QWidget> previous = QApplication::activeWindow();
    QPointer<Form> guard(&form);
    form.setWindowModality(Qt::ApplicationModal);
    form.Show();
    whileShown(form);
    if (guard) {
        if (guard->isVisible()) {
            guard->hide();
        }
        guard->setWindowModality(Qt::NonModal);
    }
    if (previous && previous != guard && previous->isVisible()) {
        previous->activateWindow();
    }
}

void Form::waitWhileShown() {
    if (!isVisible()) {
        return;
    }
    QEventLoop loop;
    m_modalLoop = &loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QPointer<Form> guard(this);
    loop.exec(QEventLoop::DialogExec);
    if (guard) {
        m_modalLoop = nullptr;
    }
}

void Form::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (!visible && m_modalLoop != nullptr) {
        m_modalLoop->quit();
    }
}

void Form::Form_CloseBox() {
    if (m_style == FormStyle::Main) {
        Unload();
        return;
    }
    CommandButton* button = m_closeBoxButton != nullptr ? m_closeBoxButton : m_cancelButton;
    if (button != nullptr && button->isVisible() && button->isEnabled()) {
        button->click();
    }
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !isVisible()) {
        // The window system activates a window that hid right after a message box over it
        // closed. Qt then moves its focus on, as from a control out of view: it goes back
        // once Qt is done, and the window is not activated out of view.
        const QPointer<QWidget> focus = focusWidget();
        QMetaObject::invokeMethod(
            this,
            [focus] {
                if (focus) {
                    focus->setFocus(Qt::OtherFocusReason);
                }
            },
            Qt::QueuedConnection);
        return QDialog::event(event);
    }
    if (event->type() == QEvent::WindowActivate) {
        keepPlace();
        // A focus move made while the window was inactive (a step's SetFocus under a closing
        // dialog) sent no focus events: the buttons redraw their frames for the focus now.
        for (CommandButton* button : findChildren<CommandButton*>()) {
            button->update();
        }
        if (s_lastActive != this) {
            s_lastActive = this;
            const bool handled = QDialog::event(event);
            Form_Activate();
            return handled;
        }
    }
    return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a cancel button answers Esc; Qt's reject must not close the window.
        if (m_cancelButton != nullptr && m_cancelButton->isVisible() &&
            m_cancelButton->isEnabled()) {
            m_cancelButton->click();
        }
        event->accept();
        return;
    }
    // Enter that no control took (a focused button presses itself) goes to the default
    // button, where the window has one.
    QDialog::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    // The window closes only through its own handlers; the close request is handed on after
    // the event, so the handler may unload this window.
    event->ignore();
    QMetaObject::invokeMethod(this, &Form::Form_CloseBox, Qt::QueuedConnection);
}

void Form::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    drawBorder(painter);
}

void Form::drawBorder(QPainter& painter) const {
    // The window manager draws none around a window without a caption bar.
    if (m_style == FormStyle::Dialog) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace qb
