#include "app/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

constexpr char watchedProperty[] = "nutrovaScreenFit";

// The frame the window system draws round the window; none before it is framed.
QMargins frameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

const QScreen* screenOf(const QWidget* window)
{
    // The screen under the window's middle; a window placed off every screen
    // goes to the screen it belongs to.
    const QPoint middle = window->frameGeometry().center();
    if (const QScreen* under = QGuiApplication::screenAt(middle))
        return under;
    return window->screen();
}

int clamped(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return qBound(areaStart, start, areaStart + areaLength - length);
}

} // namespace

void ScreenFit::watch(QWidget* window)
{
    if (!window || window->property(watchedProperty).toBool())
        return;
    window->setProperty(watchedProperty, true);
    window->installEventFilter(new ScreenFit(window));
}

void ScreenFit::fit(QWidget* window)
{
    if (!window || !window->isWindow() || window->isFullScreen())
        return;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return; // menus, tool tips and pop-ups place themselves
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);

    if (window->isMaximized()) {
        // The window system sizes a maximised window; without one, the area does.
        if (window->width() > room.width() || window->height() > room.height())
            window->setGeometry(QRect(area.topLeft() + QPoint(frame.left(), frame.top()), room));
        return;
    }
    const QSize natural = window->size();
    const bool tooLarge = natural.width() > room.width() || natural.height() > room.height();
    if (tooLarge && window->minimumSize() != window->maximumSize()) {
        // The whole area, also where no window manager maximises (a bare X server).
        window->setGeometry(QRect(area.topLeft() + QPoint(frame.left(), frame.top()),
                                  room.expandedTo(window->minimumSize())));
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }

    // Worked on the client area, whose place is the same before and after framing.
    const QSize outer = window->size().grownBy(frame);
    const QPoint corner = window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    const QPoint inside(clamped(corner.x(), outer.width(), area.left(), area.width()),
                        clamped(corner.y(), outer.height(), area.top(), area.height()));
    if (inside != corner)
        window->setGeometry(QRect(inside + QPoint(frame.left(), frame.top()), window->size()));
}

ScreenFit::ScreenFit(QWidget* window) : QObject(window), m_window(window)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ScreenFit::lookForFrame);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Show && m_window->isWindow()) {
        fit(m_window);
        // A stacking window manager frames a window some time after it is shown:
        // its title bar may then lie above the area until it is looked at again.
        if (frameOf(m_window).isNull()) {
            m_tries = 0;
            m_timer.start();
        }
    }
    return false;
}

void ScreenFit::lookForFrame()
{
    // Without a window manager no frame comes, and the window stays as it is.
    if (!m_window->isVisible() || ++m_tries > 40) {
        m_timer.stop();
        return;
    }
    if (frameOf(m_window).isNull())
        return;
    m_timer.stop();
    fit(m_window);
}
