/*
 * The main window of the program: it builds the menus, two toolbars, a status line and an MDI
 * area. The status line holds a login panel and, for a read-only database, a banner. Every menu
 * item and toolbar button ends in a handler that loads, shows, raises or unloads windows by name
 * through Forms. Toolbar handlers pick their branch by the button's tool tip. The session's
 * current user decides which toolbar shows and which commands are enabled. formLoad runs after
 * construction: it reads the user's switches, makes the area the host for contained windows and
 * starts the MenuScreenKeeper. formUnload closes what the window contains and removes the host
 * again.
 */
#include "app/MainProgram.h"

#include "data/DatabaseFile.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/HelpViewer.h"
#include "app/Login.h"
#include "app/MainModule.h"
#include "app/MenuScreenKeeper.h"
#include "backup/DataCommands.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "foodimport/FoodImportCommands.h"

#include <QCloseEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Window names used by several handlers; both are unloaded before each load, so a fresh window
// comes up every time.
const QString accountInfo = QStringLiteral("AccountInfo");
const QString modifyMenu = QStringLiteral("ModifyMenu");

// The text under a toolbar picture: short, so that every button fits; the
// tool tip carries the full name.
QString shortLabel(const QString& tip)
{
    // Built once, on the first call. A tip not in the table is its own label, so "Options" stays
    // "Options", while "Calculate BMI" becomes "BMI".
    static const QHash<QString, QString> labels = {
        {QStringLiteral("Health / Nutrition"), QStringLiteral("Health")},
        {QStringLiteral("Fitness / Relaxation"), QStringLiteral("Fitness")},
        {QStringLiteral("Food / Workout Reports"), QStringLiteral("Reports")},
        {QStringLiteral("Calculate BMI"), QStringLiteral("BMI")},
        {QStringLiteral("Target Heart Rate"), QStringLiteral("Heart Rate")},
        {QStringLiteral("Modify Account"), QStringLiteral("Modify")},
        {QStringLiteral("New Account"), QStringLiteral("New")},
        {QStringLiteral("Delete Account"), QStringLiteral("Delete")},
        {QStringLiteral("Help Library"), QStringLiteral("Help")},
        {QStringLiteral("Exit Nutrova"), QStringLiteral("Exit")}};
    return labels.value(tip, tip);
}

// A toolbar or menu picture; none when the picture is missing.
QIcon iconOf(const QString& name)
{
    // For example, "health" gives ":/images/ico_health.svg".
    const QString path = QStringLiteral(":/images/ico_%1.svg").arg(name);
    // The existence check yields a null icon, so a missing file leaves the button or item with no
    // picture rather than a broken one.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace

MainProgram::MainProgram(AppContext& context, QWidget* parent)
    : QMainWindow(parent), m_context(context)
{
    setWindowTitle(Messages::applicationTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.svg")));
    resize(1100, 760);
    // Centring comes after the resize, so it uses the 1100 by 760 size.
    mainmodule::centerOnScreen(this);

    // This area later receives every contained window through the child host set in formLoad, and
    // it is the parent of the MenuScreenKeeper.
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setAccessibleName(QStringLiteral("Main area"));
    m_area->setBackground(QColor(0x8f, 0xa8, 0xac));
    setCentralWidget(m_area);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    auto* userIcon = new QLabel(status);
    userIcon->setObjectName(QStringLiteral("StatusIcon"));
    userIcon->setPixmap(iconOf(QStringLiteral("user")).pixmap(16, 16));
    status->addWidget(userIcon);
    // The panel is both display and state: ModAcct_Click compares its text with
    // nobodyLoggedOnText() to decide what to open. Stretch 1 gives it the width the icon leaves.
    m_panel1 = new QLabel(status);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    // Read as what it shows ("ann is Logged On"); the description says what it is.
    m_panel1->setAccessibleDescription(QStringLiteral("Login status"));
    status->addWidget(m_panel1, 1);
    // The banner is a permanent widget, so the temporary notice shown at the end of formLoad does
    // not cover it.
    if (databasefile::isReadOnly(m_context.database())) {
        // A database that can only be read stays in sight for the whole run.
        auto* banner = new QLabel(QStringLiteral("Read only: changes cannot be saved"), status);
        banner->setObjectName(QStringLiteral("ReadOnlyBanner"));
        banner->setAccessibleName(banner->text());
        banner->setToolTip(databasefile::readOnlyNotice(m_context.database()));
        banner->setStyleSheet(QStringLiteral("QLabel { background: #b3261e; color: white; "
                                             "padding: 1px 8px; font-weight: bold; }"));
        status->addPermanentWidget(banner);
    }
    setStatusBar(status);

    // A hidden label that mirrors the session's mode flag; setModFlag writes both, so the two stay
    // equal.
    m_modFlag = new QLabel(this);
    m_modFlag->setObjectName(QStringLiteral("modFlag"));
    m_modFlag->hide();

    // Menus come before toolbars; both must exist before formLoad, which toggles members of each.
    buildMenus();
    buildToolbars();
}

MainProgram::~MainProgram() = default;

void MainProgram::buildMenus()
{
    // The Accounts menu and its items m_mainmenu and m_modAcct are kept as members because the
    // login state enables and disables them.
    m_begin = menuBar()->addMenu(QStringLiteral("&Accounts"));
    m_begin->setObjectName(QStringLiteral("Begin"));
    m_begin->menuAction()->setObjectName(QStringLiteral("BeginMenu"));
    addMenuItem(m_begin, QStringLiteral("LoginDiffUser"),
                QStringLiteral("&Login as Different User"), &MainProgram::LoginDiffUser_Click);
    m_mainmenu = addMenuItem(m_begin, QStringLiteral("mainmenu"),
                             QStringLiteral("&Return to Main Menu"), &MainProgram::mainmenu_Click);
    addSeparator(m_begin, QStringLiteral("split"));
    addMenuItem(m_begin, QStringLiteral("NewAcct"), QStringLiteral("&New Account"),
                &MainProgram::NewAcct_Click);
    m_modAcct = addMenuItem(m_begin, QStringLiteral("ModAcct"), QStringLiteral("&Modify Account"),
                            &MainProgram::ModAcct_Click);
    addSeparator(m_begin, QStringLiteral("split2"));
    addMenuItem(m_begin, QStringLiteral("Exit"), QStringLiteral("E&xit"), &MainProgram::Exit_Click);

    m_actions = menuBar()->addMenu(QStringLiteral("Nutrova A&ctions"));
    m_actions->setObjectName(QStringLiteral("actions"));
    m_actions->menuAction()->setObjectName(QStringLiteral("actionsMenu"));
    addMenuItem(m_actions, QStringLiteral("HealthNutrition"), QStringLiteral("Health / Nutrition"),
                &MainProgram::HealthNutrition_Click);
    addMenuItem(m_actions, QStringLiteral("FitnessRelax"), QStringLiteral("Fitness / Relaxation"),
                &MainProgram::FitnessRelax_Click);
    addSeparator(m_actions, QStringLiteral("sep"));
    // A null handler means addMenuItem makes no connection; the lambda connected next is the
    // item's only action.
    auto* bmi =
        addMenuItem(m_actions, QStringLiteral("bmi"), QStringLiteral("Calculate BMI"), nullptr);
    connect(bmi, &QAction::triggered, this,
            [this] { m_context.forms().show(QStringLiteral("frmBMI")); });
    auto* heart = addMenuItem(m_actions, QStringLiteral("heartRate"),
                              QStringLiteral("Calculate Heart Rate"), nullptr);
    connect(heart, &QAction::triggered, this,
            [this] { m_context.forms().show(QStringLiteral("heartcalc")); });
    addSeparator(m_actions, QStringLiteral("sep2"));
    auto* options =
        addMenuItem(m_actions, QStringLiteral("Options"), QStringLiteral("Preferences"), nullptr);
    // Opened without raising it, unlike the Options button on Toolbar2.
    connect(options, &QAction::triggered, this,
            [this] { loadAndShow(QStringLiteral("frmOptions"), false); });

    // Data the user moves in and out of the program.
    m_data = menuBar()->addMenu(QStringLiteral("&Data"));
    m_data->setObjectName(QStringLiteral("mnuData"));
    m_data->menuAction()->setObjectName(QStringLiteral("mnuDataMenu"));
    auto* importFoods = addMenuItem(m_data, QStringLiteral("mnuImportFoods"),
                                    QStringLiteral("&Import Foods…"), nullptr);
    connect(importFoods, &QAction::triggered, this,
            [this] { FoodImportCommands::importFoods(m_context, this); });
    auto* exportFoods = addMenuItem(m_data, QStringLiteral("mnuExportFoods"),
                                    QStringLiteral("&Export Food Dictionary…"), nullptr);
    connect(exportFoods, &QAction::triggered, this,
            [this] { FoodImportCommands::exportDictionary(m_context, this); });
    new DataCommands(m_context, menuBar(), this);

    m_help = menuBar()->addMenu(QStringLiteral("Help"));
    m_help->setObjectName(QStringLiteral("help"));
    m_help->menuAction()->setObjectName(QStringLiteral("helpMenu"));
    addMenuItem(m_help, QStringLiteral("helpTopic"), QStringLiteral("Help Topics"),
                &MainProgram::helpTopic_Click);
    auto* tips =
        addMenuItem(m_help, QStringLiteral("goodTips"), QStringLiteral("Good Tips"), nullptr);
    connect(tips, &QAction::triggered, this,
            [this] { m_context.forms().show(QStringLiteral("frmTip")); });
    addSeparator(m_help, QStringLiteral("split3"));
    auto* about = addMenuItem(m_help, QStringLiteral("about"), QStringLiteral("About"), nullptr);
    connect(about, &QAction::triggered, this,
            [this] { m_context.forms().show(QStringLiteral("frmAbout")); });
}

QAction* MainProgram::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                  void (MainProgram::*handler)())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    // Icons are keyed by object name. Names not in the table get no icon, such as the Data menu
    // items.
    static const QHash<QString, QString> icons = {
        {QStringLiteral("LoginDiffUser"), QStringLiteral("login")},
        {QStringLiteral("mainmenu"), QStringLiteral("main_menu")},
        {QStringLiteral("NewAcct"), QStringLiteral("new_account")},
        {QStringLiteral("ModAcct"), QStringLiteral("modify_account")},
        {QStringLiteral("Exit"), QStringLiteral("exit")},
        {QStringLiteral("HealthNutrition"), QStringLiteral("health")},
        {QStringLiteral("FitnessRelax"), QStringLiteral("fitness")},
        {QStringLiteral("bmi"), QStringLiteral("bmi")},
        {QStringLiteral("heartRate"), QStringLiteral("heart")},
        {QStringLiteral("Options"), QStringLiteral("options")},
        {QStringLiteral("helpTopic"), QStringLiteral("help")},
        {QStringLiteral("goodTips"), QStringLiteral("tip")},
        {QStringLiteral("about"), QStringLiteral("about")}};
    if (icons.contains(name))
        item->setIcon(iconOf(icons.value(name)));
    if (handler)
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return item;
}

QAction* MainProgram::addSeparator(QMenu* menu, const QString& name)
{
    QAction* line = menu->addSeparator();
    line->setObjectName(name);
    return line;
}

void MainProgram::buildToolbars()
{
    // Toolbar2 is the logged-in toolbar and Toolbar1 the one for nobody logged on. Buttons are
    // added in order, and each call with an empty tip adds a separator.
    m_toolbar2 = new QToolBar(QStringLiteral("Nutrova"), this);
    m_toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    m_toolbar2->setMovable(false);
    m_toolbar2->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar2->setIconSize(QSize(32, 32));
    addToolButton(m_toolbar2, QStringLiteral("Health / Nutrition"), {}, QStringLiteral("health"));
    addToolButton(m_toolbar2, QStringLiteral("Fitness / Relaxation"), {},
                  QStringLiteral("fitness"));
    addToolButton(m_toolbar2, {}, {}, {});
    addToolButton(m_toolbar2, QStringLiteral("Food / Workout Reports"), QStringLiteral("reports"),
                  QStringLiteral("reports"));
    addToolButton(m_toolbar2, QStringLiteral("Main Menu"), QStringLiteral("mainmenu"),
                  QStringLiteral("main_menu"));
    addToolButton(m_toolbar2, {}, {}, {});
    addToolButton(m_toolbar2, QStringLiteral("Calculate BMI"), {}, QStringLiteral("bmi"));
    addToolButton(m_toolbar2, QStringLiteral("Target Heart Rate"), QStringLiteral("thrate"),
                  QStringLiteral("heart"));
    // A separator can still take a key; this one gets the name "sep2".
    addToolButton(m_toolbar2, {}, QStringLiteral("sep2"), {});
    addToolButton(m_toolbar2, QStringLiteral("Options"), QStringLiteral("options"),
                  QStringLiteral("options"));
    addToolButton(m_toolbar2, QStringLiteral("Modify Account"), {},
                  QStringLiteral("modify_account"));
    addToolButton(m_toolbar2, QStringLiteral("New Account"), {}, QStringLiteral("new_account"));
    addToolButton(m_toolbar2, {}, {}, {});
    addToolButton(m_toolbar2, QStringLiteral("Help Library"), {}, QStringLiteral("help"));
    addToolButton(m_toolbar2, QStringLiteral("Exit Nutrova"), {}, QStringLiteral("exit"));
    addToolBar(Qt::TopToolBarArea, m_toolbar2);
    // One connection per toolbar: the triggered action is passed along, and the handler matches
    // its tool tip. Separators are never triggered.
    connect(m_toolbar2, &QToolBar::actionTriggered, this,
            [this](QAction* button) { Toolbar2_ButtonClick(button); });

    m_toolbar1 = new QToolBar(QStringLiteral("Accounts"), this);
    m_toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar1->setMovable(false);
    m_toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar1->setIconSize(QSize(32, 32));
    addToolButton(m_toolbar1, QStringLiteral("New Account"), {}, QStringLiteral("new_account"));
    addToolButton(m_toolbar1, QStringLiteral("Modify Account"), QStringLiteral("ModAcct"),
                  QStringLiteral("modify_account"));
    addToolButton(m_toolbar1, QStringLiteral("Delete Account"), {},
                  QStringLiteral("delete_account"));
    addToolButton(m_toolbar1, {}, {}, {});
    addToolButton(m_toolbar1, QStringLiteral("Options"), QStringLiteral("options"),
                  QStringLiteral("options"));
    addToolButton(m_toolbar1, {}, QStringLiteral("sep2"), {});
    addToolButton(m_toolbar1, QStringLiteral("Help Library"), {}, QStringLiteral("help"));
    addToolButton(m_toolbar1, {}, {}, {});
    addToolButton(m_toolbar1, QStringLiteral("Exit Nutrova"), {}, QStringLiteral("exit"));
    addToolBar(Qt::TopToolBarArea, m_toolbar1);
    connect(m_toolbar1, &QToolBar::actionTriggered, this,
            [this](QAction* button) { Toolbar1_ButtonClick(button); });
}

QAction* MainProgram::addToolButton(QToolBar* bar, const QString& tip, const QString& key,
                                    const QString& icon)
{
    QAction* button = nullptr;
    // An empty tip alone makes a separator; the key and icon arguments do not change that.
    if (tip.isEmpty()) {
        button = bar->addSeparator();
    } else {
        // The shortened text goes under the picture. The tool tip keeps the full tip, which is
        // what toolButton and the click handlers match.
        button = bar->addAction(iconOf(icon), shortLabel(tip));
        button->setToolTip(tip);
    }
    // The key names the button where it has one; the tool tip is what the
    // click handlers go by.
    if (!key.isEmpty()) {
        button->setObjectName(key);
        // The key is stored twice: as the object name and as the dynamic property "key".
        button->setProperty("key", key);
    }
    return button;
}

// Linear search that skips separators and needs an exact tool-tip match. It returns nullptr when
// nothing matches, so every caller checks the result.
QAction* MainProgram::toolButton(QToolBar* bar, const QString& tip) const
{
    const QList<QAction*> buttons = bar->actions();
    for (QAction* button : buttons) {
        if (!button->isSeparator() && button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

void MainProgram::formLoad()
{
    Forms& forms = m_context.forms();
    Session& session = m_context.session();
    // A fresh main window starts with an empty mode flag.
    setModFlag(QString());

    // Trimmed, so a user name made only of spaces counts as nobody logged on.
    const QString user = session.currentUser().trimmed();
    if (!user.isEmpty()) {
        AccountStore store(m_context.database());
        // Three outcomes. An error shows a critical message and leaves the switches as they were
        // (0 on a new window). No record also leaves them unchanged. A record copies all three
        // switches.
        auto switches = store.switches(user);
        if (!switches) {
            m_context.messages().inform(switches.error(), MessageIcon::Critical);
        } else if (switches.value()) {
            m_chkPopup = switches.value()->popstatus;
            m_chkMusic = switches.value()->musstatus;
            m_chkTips = switches.value()->tipstatus;
        }
    }

    // The main menu screen and the section windows live in this window's area.
    forms.setChildHost([this](QWidget* window) {
        QMdiSubWindow* frame = m_area->addSubWindow(window, Qt::FramelessWindowHint);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowState(Qt::WindowMaximized);
    });
    // Created only once per main window, even if formLoad runs again.
    if (!m_menuKeeper)
        m_menuKeeper = new MenuScreenKeeper(m_area, forms);

    // The logged-on branch switches the toolbars and enables Options. It leaves the menus' enabled
    // states as they are; showLoggedInState is not called here.
    if (!user.isEmpty()) {
        setLoggedOnStatus(user);
        m_toolbar1->hide();
        m_toolbar2->show();
        if (QAction* options = toolButton(m_toolbar1, QStringLiteral("Options")))
            options->setEnabled(true);
    } else {
        setStatusText(nobodyLoggedOnText());
        showNobodyLoggedOnState();
    }

    // A reminder window of an earlier login works for that login's account:
    // it goes, and this login's switch decides whether one comes back.
    forms.unload(QStringLiteral("popupMsg"));
    if (m_chkPopup != 0)
        forms.load(QStringLiteral("popupMsg"));
    // The main menu screen opens only while the Actions menu is enabled, so not after
    // showNobodyLoggedOnState has disabled it.
    if (m_actions->menuAction()->isEnabled()) {
        forms.load(QStringLiteral("bgForm"));
        forms.show(QStringLiteral("bgForm"));
    }
    if (m_chkTips != 0)
        forms.show(QStringLiteral("frmTip"));
    // The notice is taken from the context, so it shows at most once, for 30000 ms (30 seconds).
    if (const QString notice = m_context.takeStatusNotice(); !notice.isEmpty())
        statusBar()->showMessage(notice, 30000);
}

void MainProgram::formUnload()
{
    unloadContainedWindows();
    // The empty function removes the host, so windows loaded later are not put into this window's
    // area.
    m_context.forms().setChildHost({});
}

void MainProgram::unloadContainedWindows()
{
    // The windows of this window's area, and dialogs that belong to it, close with it.
    Forms& forms = m_context.forms();
    // The names are copied first, because unloading changes the set of loaded windows during the
    // loop.
    const QStringList names = forms.loadedNames();
    for (const QString& name : names) {
        QWidget* window = forms.find(name);
        // Walks up the parent chain, so a window inside the MDI area's viewport also counts.
        // Windows with no parent, and names that find no window, are skipped.
        for (QWidget* up = window ? window->parentWidget() : nullptr; up; up = up->parentWidget()) {
            if (up == this) {
                forms.unload(name);
                break;
            }
        }
    }
}

QString MainProgram::statusText() const
{
    return m_panel1->text();
}

void MainProgram::setStatusText(const QString& text)
{
    m_panel1->setText(text);
}

void MainProgram::setLoggedOnStatus(const QString& user)
{
    // For example, "ann" gives "ann is Logged On".
    setStatusText(user + loggedOnSuffix());
}

void MainProgram::showLoggedInState()
{
    m_toolbar1->hide();
    m_toolbar2->show();
    m_begin->menuAction()->setEnabled(true);
    m_actions->menuAction()->setEnabled(true);
    m_data->menuAction()->setEnabled(true);
    m_modAcct->setEnabled(true);
    m_mainmenu->setEnabled(true);
    if (QAction* options = toolButton(m_toolbar1, QStringLiteral("Options")))
        options->setEnabled(true);
}

void MainProgram::showNobodyLoggedOnState()
{
    m_toolbar1->show();
    m_modAcct->setEnabled(false);
    m_actions->menuAction()->setEnabled(false);
    // The food dictionary is a logged-in user's.
    m_data->menuAction()->setEnabled(false);
    m_mainmenu->setEnabled(false);
    m_toolbar2->hide();
    if (QAction* modify = toolButton(m_toolbar1, QStringLiteral("Modify Account")))
        modify->setEnabled(false);
    if (QAction* options = toolButton(m_toolbar1, QStringLiteral("Options")))
        options->setEnabled(false);
}

QString MainProgram::modFlag() const
{
    return m_modFlag->text();
}

void MainProgram::setModFlag(const QString& flag)
{
    m_modFlag->setText(flag);
    m_context.session().setModFlag(flag);
}

void MainProgram::loadAndShow(const QString& name, bool toFront)
{
    Forms& forms = m_context.forms();
    // The window is always loaded and shown; it is raised only when toFront is true and the window
    // is found.
    forms.load(name);
    forms.show(name);
    if (toFront) {
        if (QWidget* window = forms.find(name))
            window->raise();
    }
}

void MainProgram::showAccountWindow(const QString& flag)
{
    setModFlag(flag);
    // The flag is in place before the account window is unloaded and loaded again fresh.
    m_context.forms().unload(accountInfo);
    loadAndShow(accountInfo, true);
}

void MainProgram::showModifyMenu()
{
    // The modify menu always opens with the session in delete mode.
    setModFlag(Session::deleteMode());
    m_context.forms().unload(modifyMenu);
    loadAndShow(modifyMenu, true);
}

void MainProgram::NewAcct_Click()
{
    showAccountWindow(QString());
    // The toolbar follows the session's user: with nobody logged on, Toolbar1 shows.
    if (!m_context.session().currentUser().isEmpty()) {
        m_toolbar1->hide();
        m_toolbar2->show();
    } else {
        m_toolbar1->show();
        m_toolbar2->hide();
    }
}

void MainProgram::ModAcct_Click()
{
    // The choice goes by the status panel, not the session. With a user shown, the account window
    // opens in modify mode; otherwise the modify menu opens.
    if (statusText() != nobodyLoggedOnText()) {
        showAccountWindow(Session::modifyMode());
        m_toolbar2->show();
        m_toolbar1->hide();
    } else {
        showModifyMenu();
    }
}

void MainProgram::HealthNutrition_Click()
{
    // Health and fitness are one section at a time: the fitness intro closes first.
    m_context.forms().unload(QStringLiteral("introyoga"));
    loadAndShow(QStringLiteral("introhealth"), false);
}

void MainProgram::FitnessRelax_Click()
{
    // One section at a time: the diet planner closes before the fitness pages open.
    m_context.forms().unload(QStringLiteral("frmAllShed"));
    loadAndShow(QStringLiteral("introyoga"), false);
}

void MainProgram::mainmenu_Click()
{
    loadAndShow(QStringLiteral("bgForm"), false);
}

void MainProgram::helpTopic_Click()
{
    Forms& forms = m_context.forms();
    // The viewer is shown by its name; showContents runs only if the window found is a HelpViewer.
    forms.show(HelpViewer::windowName());
    if (auto* viewer = forms.find<HelpViewer>(HelpViewer::windowName()))
        viewer->showContents();
}

void MainProgram::LoginDiffUser_Click()
{
    Forms& forms = m_context.forms();
    // Nothing of the user who leaves stays on screen or keeps reminding.
    mainmodule::closeUserWindows(forms);
    // The user is cleared before Login loads, so nothing that follows sees the user who left.
    m_context.session().setCurrentUser(QString());
    // If the loaded window is not a Login, login is null: clearSelection is skipped and the check
    // below sends control to the account window.
    auto* login = dynamic_cast<Login*>(forms.load(QStringLiteral("Login")));
    if (login)
        login->clearSelection();
    forms.show(QStringLiteral("Login"));
    // The main window hides while the login window is up.
    hide();
    // A false result from refreshAccounts, or no Login at all, brings the main window back with
    // the account window in front.
    const bool anyAccount = login && login->refreshAccounts();
    if (!anyAccount) {
        // No account to log in to: the account window instead of an empty list.
        forms.hide(QStringLiteral("Login"));
        show();
        loadAndShow(accountInfo, true);
    }
    // Modify Account is enabled on both paths.
    m_modAcct->setEnabled(true);
}

void MainProgram::killme()
{
    Exit_Click();
}

void MainProgram::Exit_Click()
{
    // closeEvent also calls Exit_Click, and the exit steps unload this window, which can close it
    // again. The flag, never reset, makes every later call return at once.
    if (m_exiting)
        return;
    m_exiting = true;
    mainmodule::runExitSteps(m_context.forms());
}

void MainProgram::closeEvent(QCloseEvent* event)
{
    Exit_Click();
    // The close is accepted even when the exit steps are already running.
    event->accept();
}

void MainProgram::exitFromToolbar()
{
    Forms& forms = m_context.forms();
    // The windows outside the main window go first. close() then raises closeEvent, which runs the
    // exit steps through Exit_Click.
    forms.unload(QStringLiteral("Intro"));
    forms.unload(QStringLiteral("popupMsg"));
    forms.unload(QStringLiteral("Login"));
    close();
}

void MainProgram::Toolbar1_ButtonClick(QAction* button)
{
    Forms& forms = m_context.forms();
    const QString tip = button->toolTip();
    if (tip == QLatin1String("New Account")) {
        // New Account from Toolbar1 disables the Actions menu before opening the account window.
        m_actions->menuAction()->setEnabled(false);
        showAccountWindow(QString());
    } else if (tip == QLatin1String("Modify Account")) {
        showModifyMenu();
    } else if (tip == QLatin1String("Delete Account")) {
        // The account and modify windows close, and any earlier delete window is unloaded, so a
        // fresh one loads.
        forms.unload(accountInfo);
        forms.unload(modifyMenu);
        forms.unload(QStringLiteral("DeleteAccount"));
        loadAndShow(QStringLiteral("DeleteAccount"), false);
    } else if (tip == QLatin1String("Options")) {
        loadAndShow(QStringLiteral("frmOptions"), false);
    } else if (tip == QLatin1String("Help Library")) {
        helpTopic_Click();
    } else if (tip == QLatin1String("Exit Nutrova")) {
        exitFromToolbar();
    }
}

void MainProgram::Toolbar2_ButtonClick(QAction* button)
{
    Forms& forms = m_context.forms();
    const QString tip = button->toolTip();
    if (tip == QLatin1String("Health / Nutrition")) {
        // Toolbar2 raises what it opens. Unlike HealthNutrition_Click, this Health button does not
        // unload the fitness intro.
        loadAndShow(QStringLiteral("introhealth"), true);
    } else if (tip == QLatin1String("Fitness / Relaxation")) {
        forms.unload(QStringLiteral("frmAllShed"));
        loadAndShow(QStringLiteral("introyoga"), true);
    } else if (tip == QLatin1String("Food / Workout Reports")) {
        // Reports replace both section intros.
        forms.unload(QStringLiteral("introhealth"));
        forms.unload(QStringLiteral("introyoga"));
        loadAndShow(QStringLiteral("Nut_Reports"), true);
    } else if (tip == QLatin1String("Main Menu")) {
        mainmenu_Click();
    } else if (tip == QLatin1String("Calculate BMI")) {
        loadAndShow(QStringLiteral("frmBMI"), true);
    } else if (tip == QLatin1String("Target Heart Rate")) {
        loadAndShow(QStringLiteral("heartcalc"), true);
    } else if (tip == QLatin1String("Options")) {
        loadAndShow(QStringLiteral("frmOptions"), true);
    } else if (tip == QLatin1String("Modify Account")) {
        // This toolbar shows only while a user is logged in, so Modify goes straight to modify
        // mode without the status check of ModAcct_Click.
        showAccountWindow(Session::modifyMode());
    } else if (tip == QLatin1String("New Account")) {
        showAccountWindow(QString());
    } else if (tip == QLatin1String("Help Library")) {
        helpTopic_Click();
    } else if (tip == QLatin1String("Exit Nutrova")) {
        exitFromToolbar();
    }
}
