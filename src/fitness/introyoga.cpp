/*
 * Builds the section's entry form: three 200 × 200 picture tiles and a close button laid over a
 * background picture. Each tile's action goes through the shared Forms registry, unloading this
 * form, and for two of the tiles one other section form, before showing its target form. formLoad
 * unloads the other forms of the section, so this form opens alone; the close button unloads this
 * form by name.
 */
#include "fitness/introyoga.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/SvgPicture.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// Shared setup of the three tiles; the fixed size keeps them equal whatever the window size.
SvgPicture* tile(const QString& resource, const QString& name, const QString& accessibleName,
                 const QString& toolTip, QWidget* parent)
{
    auto* picture = new SvgPicture(resource, parent);
    picture->setObjectName(name);
    picture->setAccessibleName(accessibleName);
    picture->setToolTip(toolTip);
    picture->setFixedSize(200, 200);
    return picture;
}

} // namespace

introyoga::introyoga(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("introyoga"));
    setWindowTitle(QStringLiteral("Views"));
    auto* background = new SvgPicture(QStringLiteral(":/images/fitness_bg.svg"), this);
    background->setObjectName(QStringLiteral("Image1"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background, 0, 0);
    auto* front = new QGridLayout;
    front->setContentsMargins(24, 24, 24, 24);
    // As in the yoga form, the front grid shares cell (0, 0) with the background, which is created
    // first and so lies below.
    outer->addLayout(front, 0, 0);

    auto* schedule = tile(QStringLiteral(":/images/schedule.svg"), QStringLiteral("pic1"),
                          QStringLiteral("Workout Schedule"),
                          QStringLiteral("Click here to create your own workout schedule"), this);
    auto* fitness = tile(QStringLiteral(":/images/fitness.svg"), QStringLiteral("fitnesspic"),
                         QStringLiteral("Fitness Exercises"),
                         QStringLiteral("Click here to proceed to the Fitness area"), this);
    auto* yoga = tile(QStringLiteral(":/images/yoga.svg"), QStringLiteral("yogapic"),
                      QStringLiteral("Relaxation and Yoga"),
                      QStringLiteral("Click here to proceed to the Relaxation area"), this);
    schedule->setAction([this] { pic1_Click(); });
    fitness->setAction([this] { fitnesspic_Click(); });
    yoga->setAction([this] { yogapic_Click(); });

    auto* close = new QPushButton(QStringLiteral("CLOSE"), this);
    close->setObjectName(QStringLiteral("btnCloseNut"));
    connect(close, &QPushButton::clicked, this,
            [this] { m_context.forms().unload(QStringLiteral("introyoga")); });

    // Rows 0 and 2 and columns 0 and 4 take all spare space, which centres the tiles in row 1,
    // columns 1 to 3, with the close button in the bottom-right corner at row 3, column 4.
    front->setRowStretch(0, 1);
    front->addWidget(schedule, 1, 1);
    front->addWidget(fitness, 1, 2);
    front->addWidget(yoga, 1, 3);
    front->setRowStretch(2, 1);
    front->setColumnStretch(0, 1);
    front->setColumnStretch(4, 1);
    front->setHorizontalSpacing(32);
    front->addWidget(close, 3, 4, Qt::AlignRight | Qt::AlignBottom);
    setTabOrder(schedule, fitness);
    setTabOrder(fitness, yoga);
    setTabOrder(yoga, close);
}

introyoga::~introyoga()
{
    // The controls go after this object's own part: none of their signals may reach it then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void introyoga::formLoad()
{
    Forms& forms = m_context.forms();
    // Each of these is unloaded by name whether or not it is open.
    for (const char* other : {"frmWorkout", "frmYoga", "WorkoutForm", "introhealth"})
        forms.unload(QLatin1String(other));
}

void introyoga::pic1_Click()
{
    Forms& forms = m_context.forms();
    // The scheduler path closes this form and the yoga pages; the fitness path closes only this
    // form, and the yoga path also closes the exercise catalogue.
    forms.unload(QStringLiteral("introyoga"));
    forms.unload(QStringLiteral("frmYoga"));
    // The scheduler's loading shows it over the main window's area.
    forms.show(QStringLiteral("WorkoutForm"));
}

void introyoga::fitnesspic_Click()
{
    Forms& forms = m_context.forms();
    forms.unload(QStringLiteral("introyoga"));
    forms.show(QStringLiteral("frmWorkout"));
}

void introyoga::yogapic_Click()
{
    Forms& forms = m_context.forms();
    forms.unload(QStringLiteral("introyoga"));
    forms.unload(QStringLiteral("frmWorkout"));
    forms.show(QStringLiteral("frmYoga"));
}
