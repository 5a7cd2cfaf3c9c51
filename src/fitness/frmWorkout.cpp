/*
 * Browses the exercise catalogue: a chosen category fills the second drop-down with its exercises,
 * kept row for row in m_exercises, and the current exercise's title, description and picture are
 * shown below. Opening it unloads the scheduler window. Inside an MDI area it pins its sub-window
 * to the area's top left at four fifths of the viewport's width and its full height, and applies
 * that again whenever the viewport is resized, through an event filter.
 */
#include "fitness/frmWorkout.h"

#include "fitness/CategoryBox.h"

#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/StretchedPicture.h"
#include "app/SvgPicture.h"
#include "fitness/ExercisePictures.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A point size of 0 or less keeps the font's own size; the text is bold either way.
QLabel* label(const QString& text, const QString& name, int pointSize, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font = l->font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    l->setFont(font);
    return l;
}

} // namespace

frmWorkout::frmWorkout(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("frmWorkout"));
    setWindowTitle(QStringLiteral("Fitness Exercises"));
    new StretchedPicture(QStringLiteral(":/images/sky.svg"), QStringLiteral("sky"), this);

    auto* step1 = label(QStringLiteral("STEP 1"), QStringLiteral("lblnav"), 14, this);
    auto* choose =
        label(QStringLiteral("Please make a selection:"), QStringLiteral("lbl1"), 0, this);
    m_categoryBox = new QComboBox(this);
    m_categoryBox->setObjectName(QStringLiteral("cmbChoice"));
    m_categoryBox->setAccessibleName(QStringLiteral("Category"));
    m_categoryBox->setPlaceholderText(QStringLiteral("--- Please select a Category ---"));
    m_categoryBox->setMinimumWidth(260);
    auto* step2 = label(QStringLiteral("STEP 2"), QStringLiteral("Label1"), 14, this);
    m_exerciseBox = new QComboBox(this);
    m_exerciseBox->setObjectName(QStringLiteral("lst1"));
    m_exerciseBox->setAccessibleName(QStringLiteral("Exercise"));
    m_exerciseBox->setMinimumWidth(260);

    m_title = label(QString(), QStringLiteral("lblTitle"), 13, this);
    m_title->setWordWrap(true);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtData"));
    m_text->setAccessibleName(QStringLiteral("Exercise Description"));
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_picture = new SvgPicture(exercisepictures::noPicture(), this);
    m_picture->setObjectName(QStringLiteral("pic1"));
    m_picture->setAccessibleName(QStringLiteral("Exercise Picture"));
    m_picture->setFixedSize(240, 200);
    // The picture's room stays when it is hidden, so the title and the text
    // below do not jump between exercises with and without a picture.
    QSizePolicy keepRoom = m_picture->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_picture->setSizePolicy(keepRoom);
    m_picture->hide();

    auto* steps = new QGridLayout;
    steps->addWidget(step1, 0, 0);
    steps->addWidget(choose, 0, 1);
    steps->addWidget(m_categoryBox, 1, 1);
    steps->addWidget(step2, 2, 0);
    steps->addWidget(m_exerciseBox, 3, 1);
    // Row 2 gets a minimum height for the STEP 2 label; the empty column 2 takes the spare width,
    // so the drop-downs stay at their own width on the left.
    steps->setRowMinimumHeight(2, 36);
    steps->setColumnStretch(2, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(steps, 1);
    // The picture sits at the top right beside the steps, which take the spare width.
    top->addWidget(m_picture, 0, Qt::AlignTop | Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 13, 16);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addStretch(1);
    setTabOrder(m_categoryBox, m_exerciseBox);
    setTabOrder(m_exerciseBox, m_text);

    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, &frmWorkout::cmbChoice_Click);
    connect(m_exerciseBox, &QComboBox::currentIndexChanged, this, &frmWorkout::lst1_Click);
}

frmWorkout::~frmWorkout()
{
    // The controls go after this object's own part: none of their signals may reach it then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void frmWorkout::formLoad()
{
    m_context.forms().unload(QStringLiteral("WorkoutForm"));
    // The filter goes on the viewport so its resizes reach eventFilter and refit this sub-window.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = frame->mdiArea())
            area->viewport()->installEventFilter(this);
    }
    takeAreaSize();

    // A failed read gives an empty category box without a message.
    m_categories = ExerciseStore(m_context.database()).categories().valueOr({});
    fillCategoryBox(m_categoryBox, m_categories);
}

void frmWorkout::takeAreaSize()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize full = area->viewport()->size();
    // Clearing a maximized or minimized state first lets the geometry below take effect.
    frame->setWindowState(Qt::WindowNoState);
    // For a 1000 by 700 viewport the window becomes 800 by 700 at (0, 0); integer division gives a
    // width of 1001 a window width of 801.
    frame->setGeometry(0, 0, full.width() - full.width() / 5, full.height());
}

void frmWorkout::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The description takes 1/2.5 of the window's height.
    m_text->setFixedHeight(height() * 2 / 5);
}

bool frmWorkout::eventFilter(QObject* watched, QEvent* event)
{
    // Only the area's viewport is filtered here, so a resize not of the form itself refits the
    // sub-window; the event still goes on to its target.
    if (event->type() == QEvent::Resize && watched != this)
        takeAreaSize();
    return QWidget::eventFilter(watched, event);
}

void frmWorkout::cmbChoice_Click(int index)
{
    m_exercises.clear();
    // The placeholder's index -1 or any out-of-range index leaves no exercises; a failed read does
    // the same without a message.
    if (index >= 0 && index < m_categories.size()) {
        m_exercises =
            ExerciseStore(m_context.database()).exercises(m_categories[index].catId).valueOr({});
    }
    {
        // Blocked so the clearing and refilling do not call lst1_Click once per change.
        const QSignalBlocker blocker(m_exerciseBox);
        m_exerciseBox->clear();
        for (const Exercise& exercise : std::as_const(m_exercises))
            m_exerciseBox->addItem(exercise.name);
        // The first exercise becomes current, or none for an empty category, which lst1_Click then
        // shows as blank.
        m_exerciseBox->setCurrentIndex(m_exercises.isEmpty() ? -1 : 0);
    }
    // The category's first exercise shows at once.
    lst1_Click(m_exerciseBox->currentIndex());
}

void frmWorkout::lst1_Click(int index)
{
    // With no valid exercise the picture, title and text are all cleared.
    if (index < 0 || index >= m_exercises.size()) {
        m_picture->hide();
        m_title->clear();
        m_text->clear();
        return;
    }
    const Exercise& exercise = m_exercises[index];
    if (exercise.picture.trimmed().isEmpty()) {
        // No picture of its own: the area goes rather than keep the previous one.
        m_picture->load(exercisepictures::noPicture());
        m_picture->hide();
    } else {
        const QString found = exercisepictures::find(exercise.picture);
        // A name with no matching resource file shows the fallback picture rather than hiding the
        // area.
        m_picture->load(found.isEmpty() ? exercisepictures::noPicture() : found);
        m_picture->show();
    }
    m_text->show();
    m_text->setPlainText(exercise.description);
    m_title->setText(exercise.title);
}
