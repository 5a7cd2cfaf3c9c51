#include "app/MainModule.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/MainProgram.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Puts the window's frame, title bar included, at the top-left corner of the
// screen's available area.
void moveFrameToTopLeft(QWidget* window)
{
    if (const QScreen* screen = window->screen())
        window->move(screen->availableGeometry().topLeft());
}

// The window system frames a window only once it is shown; until then a move
// places the client area, which leaves the title bar above the screen's edge
// under a stacking window manager. So the place is taken again right after the
// first show, when the frame is known.
class PlaceAfterFirstShow final : public QObject {
public:
    explicit PlaceAfterFirstShow(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, window, [window] {
                if (window)
                    moveFrameToTopLeft(window);
            });
            deleteLater();
        }
        return false;
    }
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

void keepAbove(QWidget* dialog, QWidget* mainWindow)
{
    if (!dialog || !mainWindow || dialog->parentWidget() == mainWindow)
        return;
    const bool visible = dialog->isVisible();
    dialog->setParent(mainWindow, Qt::Dialog);
    if (visible)
        dialog->show();
}

void placeAtTopLeft(QWidget* window)
{
    moveFrameToTopLeft(window);
    if (!window->isVisible())
        window->installEventFilter(new PlaceAfterFirstShow(window));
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
