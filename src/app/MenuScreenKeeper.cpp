#include "app/MenuScreenKeeper.h"

#include "app/Forms.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

const QString menuScreen = QStringLiteral("bgForm");

} // namespace

MenuScreenKeeper::MenuScreenKeeper(QMdiArea* area, Forms& forms)
    : QObject(area), m_area(area), m_forms(forms)
{
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { later(); });
    connect(&m_forms, &Forms::windowLoaded, this, [this](const QString& name) {
        // A window of its own loaded now is shown in the same turn: it keeps
        // the front when the menu comes back below it.
        if (QWidget* window = m_forms.find(name); window && window->isWindow()) {
            m_openedMeanwhile = window;
            m_openedUntil = QDeadlineTimer(1000);
        }
        later();
    });
    connect(&m_forms, &Forms::windowUnloaded, this, [this] { later(); });
    m_viewport = m_area->viewport();
    m_viewport->installEventFilter(this);
}

bool MenuScreenKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // A frame shown, hidden or gone (Forms::show and Forms::hide act on the frames).
    // The viewport is compared as it was kept: the frames are hidden while the
    // area is being destroyed, when it can no longer be asked.
    if (watched != m_viewport && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        later();
    if (watched == m_viewport && event->type() == QEvent::ChildAdded)
        later();
    return QObject::eventFilter(watched, event);
}

QMdiSubWindow* MenuScreenKeeper::menuFrame() const
{
    QWidget* menu = m_forms.find(menuScreen);
    return menu ? qobject_cast<QMdiSubWindow*>(menu->parentWidget()) : nullptr;
}

void MenuScreenKeeper::later()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        arrange();
    });
}

void MenuScreenKeeper::arrange()
{
    QMdiSubWindow* menu = menuFrame();
    if (!menu)
        return;
    const QList<QMdiSubWindow*> frames = m_area->subWindowList();
    for (QMdiSubWindow* frame : frames)
        frame->installEventFilter(this); // a second install only moves it to the front
    bool sectionShown = false;
    for (QMdiSubWindow* frame : frames) {
        if (frame != menu && !frame->isHidden() && frame->widget() && !frame->widget()->isHidden())
            sectionShown = true;
    }
    // Hidden or shown as asked, whether or not the main window is on screen now.
    const bool menuInFront = !menu->isHidden() && m_area->currentSubWindow() == menu;
    if (sectionShown && !menuInFront) {
        if (!menu->isHidden()) {
            m_steppedAside = menu;
            menu->hide();
        }
        return;
    }
    if (!sectionShown && m_steppedAside == menu && menu->isHidden()) {
        m_steppedAside = nullptr;
        menu->show();
        m_area->setActiveSubWindow(menu);
        // After the area has activated the main window for the menu.
        if (QWidget* opened = m_openedMeanwhile;
            opened && opened->isVisible() && !m_openedUntil.hasExpired()) {
            QTimer::singleShot(0, opened, [opened] {
                opened->raise();
                opened->activateWindow();
            });
        }
        m_openedMeanwhile = nullptr;
    }
    if (!menu->isHidden() && !menu->isMaximized())
        menu->showMaximized();
}
