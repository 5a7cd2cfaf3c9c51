/*
 * The agreement window shown before the first account: it tells the user which file holds their
 * data and where. Agreeing shows FirstAccountInfo and unloads this window; disagreeing or closing
 * it only unloads it through Forms.
 */
#include "app/disclaimer.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/MainModule.h"
#include "data/Database.h"

#include "ui_disclaimer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

disclaimer::disclaimer(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_ui(std::make_unique<Ui::disclaimer>())
{
    m_ui->setupUi(this);
    m_ui->Image1->load(QStringLiteral(":/images/disclaimer.svg"));
    // The folder the database was opened in: the program's own, or the per-user data
    // folder of an installed copy.
    const QFileInfo file(m_context.database().connection().databaseName());
    // absolutePath is the folder holding the database file, shown with the platform's separators,
    // e.g. backslashes on Windows.
    m_ui->Label1->setText(agreementText(QDir::toNativeSeparators(file.absolutePath())));
    connect(m_ui->btnAgree, &QPushButton::clicked, this, [this] { btnAgree_Click(); });
    connect(m_ui->btnDisagree, &QPushButton::clicked, this, [this] { btnDisagree_Click(); });
}

disclaimer::~disclaimer() = default;

QString disclaimer::agreementText(const QString& dataFolder)
{
    // arg fills %1 with the database file name and %2 with the folder, in that order.
    return QStringLiteral(
               "Please read this before you use Nutrova.\n\n"
               "Nutrova helps you plan meals and exercise and keep a record of your weight. "
               "It does not give medical advice. Its figures, limits and tips are general "
               "guides only. Talk to a doctor before you change your diet or start a new "
               "exercise plan, above all if you have a health condition.\n\n"
               "Everything you enter stays on this computer, in the Nutrova database: the "
               "file \"%1\" in the folder \"%2\". Nutrova sends nothing over the network.\n\n"
               "Choose \"I Agree\" to create your first account, or \"I Disagree\" to close "
               "Nutrova.")
        .arg(Database::fileName(), dataFolder);
}

void disclaimer::formLoad()
{
    mainmodule::centerOnScreen(this);
}

void disclaimer::btnAgree_Click()
{
    Forms& forms = m_context.forms();
    // The next window is shown before this one unloads, so a window stays loaded and the program
    // does not end.
    forms.show(QStringLiteral("FirstAccountInfo"));
    forms.unload(QStringLiteral("disclaimer"));
}

void disclaimer::btnDisagree_Click()
{
    // With no other window loaded, the program ends here.
    m_context.forms().unload(QStringLiteral("disclaimer"));
}

void disclaimer::closeEvent(QCloseEvent* event)
{
    // Closing the window is accepted and treated like Disagree: the form is unloaded.
    event->accept();
    m_context.forms().unload(QStringLiteral("disclaimer"));
}
