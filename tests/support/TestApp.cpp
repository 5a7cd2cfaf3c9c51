/*
 * Builds the window-test harness around an AppContext wired to the temporary database, recorders,
 * fixed clock, session and seeded random generator, with every window registered; teardown unloads
 * windows and drains deferred deletions before and after dropping the context.
 */
#include "support/TestApp.h"

#include "WindowCatalog.h"
#include "app/AppStyle.h"

#include <QCoreApplication>
#include <QEvent>

TestApp::TestApp(const QDateTime& now) : m_clock(now)
{
    // The windows are tried in the style the program runs them in.
    AppStyle::install();
    m_context = std::make_unique<AppContext>(m_folder.database(), m_messages, m_clock, m_session,
                                             m_folder.path());
    m_context->setRandom(&m_random);
    m_context->setDialogs(&m_dialogs);
    registerAllWindows(m_context->forms());
}

TestApp::~TestApp()
{
    m_context->forms().unloadAll();
    settle();
    m_context.reset();
    settle();
}

void TestApp::settle()
{
    // Repeated so deletions or queued calls posted while earlier ones run are also handled.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
