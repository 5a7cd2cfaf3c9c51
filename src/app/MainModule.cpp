#include "app/MainModule.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/MainProgram.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Puts the window's frame, title bar included, at the top-left corner of the
// screen's available area.
void moveFrameToTopLeft(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().topLeft());
}

// A stacking window manager frames a window only some time after it is shown,
// and a place taken before that puts the client area at the corner, the title
// bar above the screen's edge. So for a short while after the first show the
// frame is looked at again, and the client area moved below and right of it
// once it is known. Without a window manager no frame comes and the window
// stays where it is.
class PlaceOnceFramed final : public QObject {
public:
    explicit PlaceOnceFramed(QWidget* window) : QObject(window), m_window(window)
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &PlaceOnceFramed::look);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Q_UNUSED(watched);
        if (event->type() == QEvent::Show && !m_timer.isActive()) {
            m_tries = 0;
            m_timer.start();
        }
        return false;
    }

private:
    void look()
    {
        const QWindow* handle = m_window->windowHandle();
        const QScreen* screen = m_window->screen();
        if (!handle || !screen || ++m_tries > 40) {
            finish();
            return;
        }
        const QMargins frame = handle->frameMargins();
        if (frame.isNull())
            return; // not framed yet
        const QPoint client =
            screen->availableGeometry().topLeft() + QPoint(frame.left(), frame.top());
        if (m_window->geometry().topLeft() != client)
            m_window->setGeometry(QRect(client, m_window->size()));
        finish();
    }

    void finish()
    {
        m_timer.stop();
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget* m_window;
    QTimer m_timer;
    int m_tries = 0;
};

// The reminder switch of the preferences dialog; one for the whole run.
int g_popupSwitch = 0;

} // namespace

namespace mainmodule {

void endProgram(AppContext& context)
{
    Forms& forms = context.forms();
    if (auto* main = forms.find<MainProgram>(QStringLiteral("MainProgram")))
        main->killme();
    else
        runExitSteps(forms);
}

void runExitSteps(Forms& forms)
{
    const QStringList order = {
        QStringLiteral("Intro"),
        QStringLiteral("popupMsg"),
        QStringLiteral("Login"),
        QStringLiteral("disclaimer"),
        QStringLiteral("FirstAccountInfo"),
        QStringLiteral("frmAbout"),
        QStringLiteral("frmloginHelp"),
        HelpViewer::windowName(),
        QStringLiteral("MainProgram"),
    };
    for (const QString& name : order)
        forms.unload(name);
    // Exit ends the program, always: the windows the steps above do not name go
    // too, whether they live on hidden (the account window after its save, the
    // picker after a change) or stand open on their own (a calculator). A window
    // whose unloading opens another is caught by the next round.
    for (int round = 0; round < 3 && !forms.loadedNames().isEmpty(); ++round)
        forms.unloadAll();
}

void closeUserWindows(Forms& forms)
{
    const QStringList keep = {
        QStringLiteral("Login"),        QStringLiteral("MainProgram"), QStringLiteral("frmAbout"),
        QStringLiteral("frmloginHelp"), HelpViewer::windowName(),
    };
    // A window whose unloading loads another is caught by the next round.
    for (int round = 0; round < 3; ++round) {
        const QStringList loaded = forms.loadedNames();
        if (std::all_of(loaded.begin(), loaded.end(),
                        [&](const QString& name) { return keep.contains(name); }))
            break;
        forms.unloadAll(keep);
    }
}

void keepAbove(QWidget* dialog, QWidget* mainWindow)
{
    if (!dialog || !mainWindow || dialog->parentWidget() == mainWindow)
        return;
    const bool visible = dialog->isVisible();
    // The frame the dialog asked for (a plain one) stays.
    dialog->setParent(mainWindow, (dialog->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (visible)
        dialog->show();
}

void givePlainDialogFrame(QWidget* dialog)
{
    if (!dialog)
        return;
    const bool visible = dialog->isVisible();
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    if (visible)
        dialog->show();
}

void placeAtTopLeft(QWidget* window)
{
    moveFrameToTopLeft(window);
    if (!window->isVisible())
        window->installEventFilter(new PlaceOnceFramed(window));
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

int popupSwitch()
{
    return g_popupSwitch;
}

void setPopupSwitch(int value)
{
    g_popupSwitch = value;
}

} // namespace mainmodule
