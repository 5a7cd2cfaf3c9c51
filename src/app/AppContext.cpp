/*
 * Builds the shared services object: the window registry is made from this context during
 * construction, and the dialogs pointer falls back to the Qt dialogs it owns.
 */
#include "app/AppContext.h"

#include "app/Forms.h"
#include "app/ProgramExit.h"
#include "app/QtSystemDialogs.h"

// Members start in declaration order, so m_forms exists before ProgramExit is built from it.
AppContext::AppContext(Database& database, Messages& messages, Clock& clock, Session& session,
                       QString programFolder)
    : m_database(database), m_messages(messages), m_clock(clock), m_session(session),
      m_programFolder(std::move(programFolder)), m_forms(std::make_unique<Forms>(*this)),
      m_programExit(new ProgramExit(*m_forms)), m_random(QRandomGenerator::global()),
      m_qtDialogs(std::make_unique<QtSystemDialogs>()), m_dialogs(m_qtDialogs.get())
{}

AppContext::~AppContext() = default;

void AppContext::setDialogs(SystemDialogs* dialogs)
{
    m_dialogs = dialogs ? dialogs : m_qtDialogs.get();
}
