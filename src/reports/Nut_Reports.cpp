/*
 * Runs the window where the user picks a date range and starts the food or exercise report for the
 * signed-in user. The constructor builds the designer form, enlarges the heading label and wires
 * the three buttons. formLoad closes the other section windows and sets the two calendars to today
 * and a week on. Both report buttons go through generate. It first asks the report store whether
 * any food or exercise row exists at all. Only then does it hide this window and pass the range
 * and the trimmed current user name to reports::RunReport.
 */
#include "reports/Nut_Reports.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/StretchedPicture.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/ReportStore.h"
#include "reports/RunReport.h"

#include "ui_Nut_Reports.h"

Nut_Reports::Nut_Reports(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_ui(std::make_unique<Ui::Nut_Reports>())
{
    m_ui->setupUi(this);
    new StretchedPicture(QStringLiteral(":/images/report.svg"), QStringLiteral("Image1"), this);
    QFont heading = m_ui->Label4->font();
    // The heading keeps the form's font family and becomes 6 points larger and bold.
    heading.setPointSize(heading.pointSize() + 6);
    heading.setBold(true);
    m_ui->Label4->setFont(heading);
    for (QPushButton* button : {m_ui->GenerateRpt1, m_ui->GenerateRpt2, m_ui->CloseWin})
        ActivationFilter::clickOnEnter(button);
    connect(m_ui->GenerateRpt1, &QPushButton::clicked, this, [this] { GenerateRpt1_Click(); });
    connect(m_ui->GenerateRpt2, &QPushButton::clicked, this, [this] { GenerateRpt2_Click(); });
    connect(m_ui->CloseWin, &QPushButton::clicked, this,
            [this] { m_context.forms().unload(QStringLiteral("Nut_Reports")); });
}

Nut_Reports::~Nut_Reports() = default;

void Nut_Reports::formLoad()
{
    // One section window at a time.
    Forms& forms = m_context.forms();
    forms.unload(QStringLiteral("WorkoutForm"));
    forms.unload(QStringLiteral("frmAllShed"));
    raise();
    const QDate today = m_context.clock().today();
    m_ui->Nut_Calendar_From->setSelectedDate(today);
    // The To calendar starts seven days after the From calendar.
    m_ui->Nut_Calendar_To->setSelectedDate(today.addDays(7));
}

void Nut_Reports::GenerateRpt1_Click()
{
    generate(ReportKind::Food);
}

void Nut_Reports::GenerateRpt2_Click()
{
    generate(ReportKind::Exercise);
}

void Nut_Reports::generate(ReportKind kind)
{
    // The whole table, any user and any day: a report of nothing at all is not started.
    const ReportStore store(m_context.database());
    // The query returns a Result: a failure carries an error text, shown as a critical message,
    // and a success carries whether any row exists.
    const auto any = kind == ReportKind::Food ? store.anyFood() : store.anyExercise();
    if (!any) {
        m_context.messages().inform(any.error(), MessageIcon::Critical, QStringLiteral("Error"));
        return;
    }
    // The check covers every user and every day, so the report can still start and come out empty
    // for this user's range.
    if (!any.value()) {
        m_context.messages().inform(
            QStringLiteral("Sorry but there is no data at all to be displayed"));
        return;
    }
    // The window is hidden rather than unloaded, so both calendars keep the dates chosen here.
    m_context.forms().hide(QStringLiteral("Nut_Reports"));
    reports::RunReport(m_context, kind, m_ui->Nut_Calendar_From->selectedDate(),
                       m_ui->Nut_Calendar_To->selectedDate(),
                       m_context.session().currentUser().trimmed());
}
