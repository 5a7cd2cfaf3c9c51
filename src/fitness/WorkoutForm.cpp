/*
 * Schedules exercises on calendar days for the signed-in account. The left column picks a day and
 * a category, whose exercises fill the catalogue list row for row with m_exercises; the right
 * column shows the day's names and times in two lists kept row-parallel with m_entries. The right
 * arrow checks the selection and opens the time picker, whose OK calls back btnRight_Click,
 * addrecord and Sortlist; the left arrow deletes the entry from the store before taking it off the
 * lists. m_syncing is set while the code itself fills or pairs the lists, so the row-change
 * handlers ignore those changes.
 */
#include "fitness/WorkoutForm.h"

#include "fitness/CategoryBox.h"

#include "app/ActivationFilter.h"
#include "app/AppContext.h"
#include "app/Forms.h"
#include "app/StretchedPicture.h"
#include "app/SvgPicture.h"
#include "core/Clock.h"
#include "core/DayText.h"
#include "core/Messages.h"
#include "core/Session.h"
#include "data/AccountStore.h"
#include "data/ExerciseTime.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both the arrows' icon size and the size their pictures are rendered at in refreshArrows.
const QSize arrowSize(48, 48);

// Shown in the description pane whenever a day or time entry becomes current.
QString dayListHint()
{
    return QStringLiteral("Double click on the list items to remove them from your schedule. You "
                          "can also press the button that is pointing to the left, to remove an "
                          "item from the list");
}

QLabel* heading(const QString& text, const QString& name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QToolButton* arrow(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoRaise(true);
    // Strong focus lets a click as well as Tab give the button focus, and refreshArrows lights a
    // focused arrow.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIconSize(arrowSize);
    button->setCursor(Qt::PointingHandCursor);
    ActivationFilter::clickOnEnter(button);
    return button;
}

QFrame* frameAround(QWidget* inner, const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(4, 4, 4, 4);
    // Centred with a 4-pixel margin, so the framed panel stays close around the arrow.
    layout->addWidget(inner, 0, Qt::AlignCenter);
    return frame;
}

} // namespace

WorkoutForm::WorkoutForm(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("WorkoutForm"));
    setWindowTitle(QStringLiteral("Workouts"));
    new StretchedPicture(QStringLiteral(":/images/workout_bg.svg"), QStringLiteral("bgImage"),
                         this);

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("CalYoga"));
    m_calendar->setAccessibleName(QStringLiteral("Day"));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);

    m_categoryBox = new QComboBox(this);
    m_categoryBox->setObjectName(QStringLiteral("cmbChoice"));
    m_categoryBox->setAccessibleName(QStringLiteral("Category"));
    // The placeholder shows while no category is chosen, the state fillCategoryBox leaves the box
    // in.
    m_categoryBox->setPlaceholderText(QStringLiteral("--- Please select a Category ---"));

    m_catalogue = new QListWidget(this);
    m_catalogue->setObjectName(QStringLiteral("listYoga"));
    m_catalogue->setAccessibleName(QStringLiteral("Exercises of the Category"));

    auto* descriptionHeading = heading(QStringLiteral("Exercise Description and Details:"),
                                       QStringLiteral("Label1"), this);
    m_description = new QPlainTextEdit(this);
    m_description->setObjectName(QStringLiteral("txtDesc"));
    m_description->setAccessibleName(QStringLiteral("Exercise Description and Details"));
    m_description->setReadOnly(true);
    m_description->setTabChangesFocus(true);
    descriptionHeading->setBuddy(m_description);

    m_right =
        arrow(QStringLiteral("btnRight"), QStringLiteral("Add the exercise to the day"), this);
    m_left =
        arrow(QStringLiteral("btnLeft"), QStringLiteral("Remove the exercise from the day"), this);
    auto* rightFrame = frameAround(m_right, QStringLiteral("Frame1"), this);
    auto* leftFrame = frameAround(m_left, QStringLiteral("Frame2"), this);

    auto* today = heading(QStringLiteral("Activity List For:"), QStringLiteral("lbltoday"), this);
    m_dateLabel = new QLabel(this);
    m_dateLabel->setObjectName(QStringLiteral("lbldate"));
    m_dayList = new QListWidget(this);
    m_dayList->setObjectName(QStringLiteral("catList"));
    m_dayList->setAccessibleName(QStringLiteral("Exercises of the Day"));
    auto* timeHeading =
        heading(QStringLiteral("Time of Excercise"), QStringLiteral("Label2"), this);
    m_timeList = new QListWidget(this);
    m_timeList->setObjectName(QStringLiteral("tLIst"));
    m_timeList->setAccessibleName(QStringLiteral("Times of the Day's Exercises"));
    m_timeList->setMaximumWidth(120);

    auto* left = new QVBoxLayout;
    left->addWidget(m_calendar);
    left->addWidget(m_categoryBox);
    left->addWidget(m_catalogue, 1);
    left->addWidget(descriptionHeading);
    left->addWidget(m_description, 1);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(rightFrame);
    arrows->addSpacing(12);
    arrows->addWidget(leftFrame);
    arrows->addStretch(1);

    auto* dateLine = new QHBoxLayout;
    dateLine->addWidget(today);
    dateLine->addWidget(m_dateLabel, 1);
    // The time heading sits over the time list in row 0; the day list has no heading cell and
    // takes the extra width through column 0's stretch.
    auto* lists = new QGridLayout;
    lists->addWidget(m_dayList, 1, 0);
    lists->addWidget(timeHeading, 0, 1);
    lists->addWidget(m_timeList, 1, 1);
    lists->setColumnStretch(0, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(dateLine);
    right->addLayout(lists, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    // The left and right columns share the spare width equally; the arrows keep their natural
    // width between them.
    layout->addLayout(left, 3);
    layout->addLayout(arrows);
    layout->addLayout(right, 3);

    setTabOrder(m_calendar, m_categoryBox);
    setTabOrder(m_categoryBox, m_catalogue);
    setTabOrder(m_catalogue, m_right);
    setTabOrder(m_right, m_left);
    setTabOrder(m_left, m_dayList);
    setTabOrder(m_dayList, m_timeList);
    setTabOrder(m_timeList, m_description);

    // eventFilter follows mouse entry and focus on both arrows to relight them.
    for (QToolButton* button : {m_right, m_left})
        button->installEventFilter(this);
    // Gives both arrows their first pictures; no icon is set before this call.
    refreshArrows();

    // Each chosen category reloads the catalogue; the refill in fillCategoryBox stays silent
    // because it blocks the box's signals.
    connect(m_categoryBox, &QComboBox::currentIndexChanged, this, &WorkoutForm::LoadCategory);
    connect(m_catalogue, &QListWidget::currentRowChanged, this, &WorkoutForm::catalogueRowChanged);
    connect(m_dayList, &QListWidget::currentRowChanged, this, &WorkoutForm::dayRowChanged);
    connect(m_timeList, &QListWidget::currentRowChanged, this, &WorkoutForm::timeRowChanged);
    // A click on the line that is already current pairs the lists all the same.
    connect(m_catalogue, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { catalogueRowChanged(index.row()); });
    connect(m_dayList, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { dayRowChanged(index.row()); });
    connect(m_timeList, &QListWidget::clicked, this,
            [this](const QModelIndex& index) { timeRowChanged(index.row()); });
    // A double click (or Enter) on an exercise adds it; on a day entry, removes it.
    connect(m_catalogue, &QListWidget::activated, this, [this] { btnRight_Click(); });
    connect(m_dayList, &QListWidget::activated, this, [this] { btnLeft_Click(); });
    // The time list triggers removal too, since its rows match the day list's.
    connect(m_timeList, &QListWidget::activated, this, [this] { btnLeft_Click(); });
    connect(m_right, &QToolButton::clicked, this, [this] { btnRight_Click(); });
    connect(m_left, &QToolButton::clicked, this, [this] { btnLeft_Click(); });
}

WorkoutForm::~WorkoutForm()
{
    // The controls go after this object's own part: none of their signals may reach it then.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void WorkoutForm::formLoad()
{
    Forms& forms = m_context.forms();
    // One section window at a time.
    for (const char* other : {"frmAllShed", "Nut_Reports", "introhealth", "introyoga"})
        forms.unload(QLatin1String(other));
    raise();

    const QDate today = m_context.clock().today();
    m_calendar->setSelectedDate(today);
    m_dateLabel->setText(daytext::shortDateText(today));
    // Surrounding spaces are dropped before the account lookup in LoadUser.
    m_user = m_context.session().currentUser().trimmed();
    LoadUser();
    CalYoga_DateClick(today);
    // Connected only after today has been loaded, so the setSelectedDate above does not read the
    // day a second time.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this,
            [this] { CalYoga_DateClick(m_calendar->selectedDate()); });
}

void WorkoutForm::formUnload()
{
    // The picker acts on this window: it goes with it.
    m_context.forms().unload(QStringLiteral("TimeDialog"));
}

// Returns true whenever an account id is held, read now or by an earlier call; a failed read keeps
// whatever id was already there.
bool WorkoutForm::LoadUser()
{
    // The account is followed by its UserID from here on: a rename changes only its name.
    const auto account = AccountStore(m_context.database()).find(m_user);
    if (!account) {
        showReadFailure(account.error());
    } else if (!account.value()) {
        showReadFailure(QStringLiteral("The account \"%1\" cannot be found.").arg(m_user));
    } else {
        m_userId = account.value()->userId;
    }
    // Categories are read only while the box is empty: a later call keeps the user's chosen
    // category, and a failed read is retried next time.
    if (m_categoryBox->count() == 0) {
        const auto categories = ExerciseStore(m_context.database()).categories();
        if (categories) {
            m_categories = categories.value();
            fillCategoryBox(m_categoryBox, m_categories);
        } else {
            showReadFailure(categories.error());
        }
    }
    return m_userId != 0;
}

void WorkoutForm::LoadCategory(int index)
{
    // An out-of-range index, such as -1 for the placeholder, leaves the catalogue empty; a failed
    // read does too, with no message.
    m_exercises.clear();
    if (index >= 0 && index < m_categories.size()) {
        m_exercises =
            ExerciseStore(m_context.database()).exercises(m_categories[index].catId).valueOr({});
    }
    // Clearing and refilling move the current row; m_syncing keeps catalogueRowChanged from
    // rewriting the description and the arrows meanwhile.
    m_syncing = true;
    m_catalogue->clear();
    for (const Exercise& exercise : std::as_const(m_exercises))
        m_catalogue->addItem(exercise.name);
    m_syncing = false;
}

void WorkoutForm::CalYoga_DateClick(const QDate& day)
{
    m_day = day;
    m_dateLabel->setText(daytext::shortDateText(day));
    // showDay follows LoadDay even when the read fails, so the lists then show an empty day.
    LoadDay();
    showDay();
}

bool WorkoutForm::LoadDay()
{
    // Reopened, a day keeps the order its entries were added in until the next addition.
    m_entries.clear();
    // m_dayRead becomes true only after a successful read; until then additions are refused, as
    // readyToAdd and addrecord test it.
    m_dayRead = false;
    if (m_userId == 0)
        return false;
    const auto day = ExerciseStore(m_context.database()).day(m_userId, m_day);
    if (!day) {
        showReadFailure(day.error());
        return false;
    }
    m_entries = day.value();
    m_dayRead = true;
    return true;
}

bool WorkoutForm::readyToAdd()
{
    if (m_userId == 0 && !LoadUser())
        return false;
    // A day whose read failed earlier is read again and displayed; the result says whether adding
    // may go on.
    if (!m_dayRead) {
        const bool read = LoadDay();
        showDay();
        return read;
    }
    return true;
}

void WorkoutForm::showReadFailure(const QString& text)
{
    m_context.messages().inform(text, MessageIcon::Critical);
}

void WorkoutForm::showDay()
{
    // Both lists are refilled from m_entries in one pass, so row i of each is entry i.
    m_syncing = true;
    m_dayList->clear();
    m_timeList->clear();
    for (const ScheduledExercise& entry : std::as_const(m_entries)) {
        m_dayList->addItem(entry.name);
        m_timeList->addItem(entry.time);
    }
    m_syncing = false;
}

void WorkoutForm::btnRight_Click()
{
    // Nothing is added for an unknown account, nor to a day whose entries are unknown
    // (the duplicate check would see an empty day).
    if (!readyToAdd())
        return;
    const int row = selectedCatalogueRow();
    if (row < 0) {
        m_context.messages().inform(
            QStringLiteral("Please select an item from the list to the left"));
        return;
    }
    // Duplicates are judged by exercise name among the day's entries, not by id.
    const QString& name = m_exercises[row].name;
    for (const ScheduledExercise& entry : std::as_const(m_entries)) {
        if (entry.name == name) {
            m_context.messages().inform(
                QStringLiteral("You cannot choose the same exercise, twice in the same day"));
            return;
        }
    }
    if (addit == 1) {
        // The picker is completing this addition.
        addit = 0;
        // The checks have passed; addrecord, called next by the picker, does the storing.
        return;
    }
    // addit marks a pending pick. Cancel resets it, and the picker's OK comes back through the
    // branch above, which resets it once the checks pass.
    m_context.forms().show(QStringLiteral("TimeDialog"));
    addit = 1;
}

void WorkoutForm::addrecord()
{
    const int row = selectedCatalogueRow();
    if (row < 0) {
        m_context.messages().inform(QStringLiteral("Please select an item out of the list"),
                                    MessageIcon::Exclamation);
        return;
    }
    // The right arrow's checks have already said why nothing is added.
    if (m_userId == 0 || !m_dayRead)
        return;
    const Exercise& exercise = m_exercises[row];
    // The checks are repeated because the picker calls this directly; a duplicate is skipped
    // without a message, since the right arrow has already reported it.
    for (const ScheduledExercise& entry : std::as_const(m_entries)) {
        if (entry.name == exercise.name)
            return;
    }
    // The row carries the account's name as it is now, so the reminders, the report
    // and the account's deletion find it after a rename made while this window was open.
    const auto account = AccountStore(m_context.database()).findById(m_userId);
    if (!account) {
        showReadFailure(account.error());
        return;
    }
    if (!account.value()) {
        showReadFailure(QStringLiteral("The account no longer exists."));
        return;
    }
    m_user = account.value()->username;
    NewScheduledExercise entry;
    entry.username = m_user;
    entry.userId = m_userId;
    entry.day = m_day;
    entry.cId = exercise.cId;
    // The picker sets both to its choice; theTime covers an entry whose myTime is empty.
    entry.time = myTime.isEmpty() ? theTime : myTime;
    // The new row is not put into m_entries here; Sortlist reads the whole day back from the
    // store.
    const auto stored = ExerciseStore(m_context.database()).schedule(entry);
    if (!stored)
        m_context.messages().inform(stored.error(), MessageIcon::Critical);
}

void WorkoutForm::Sortlist()
{
    // Reads the day back, which brings in the row addrecord just stored, then orders it by time
    // for display.
    CalYoga_DateClick(m_calendar->selectedDate());
    exercisetime::sortByTime(m_entries);
    showDay();
}

void WorkoutForm::btnLeft_Click()
{
    const int row = selectedDayRow();
    if (row < 0) {
        m_context.messages().inform(
            QStringLiteral("Please select an item out of the list located on the right"),
            MessageIcon::Exclamation);
        return;
    }
    // The row is deleted from the store by its dId before anything on screen changes.
    const Status removed = ExerciseStore(m_context.database()).remove(m_entries[row].dId);
    if (!removed) {
        // Nothing was removed: the entry stays where it is.
        m_context.messages().inform(removed.error(), MessageIcon::Critical);
        return;
    }
    // m_entries and both lists lose the same index, keeping the three parallel; takeItem hands
    // back the item, which is deleted here.
    m_entries.removeAt(row);
    // Removing the rows moves the current rows; m_syncing keeps the pairing handlers out of it.
    m_syncing = true;
    delete m_dayList->takeItem(row);
    delete m_timeList->takeItem(row);
    m_syncing = false;
}

int WorkoutForm::selectedCatalogueRow() const
{
    const int row = m_catalogue->currentRow();
    // A current row is not enough: its item must also be selected and must index into m_exercises,
    // otherwise -1 means there is nothing to add.
    if (row < 0 || row >= m_exercises.size() || !m_catalogue->item(row)->isSelected())
        return -1;
    return row;
}

int WorkoutForm::selectedDayRow() const
{
    const int row = m_dayList->currentRow();
    // Besides a selected, in-range day row, something must be selected in the time list too.
    if (row < 0 || row >= m_entries.size() || !m_dayList->item(row)->isSelected() ||
        m_timeList->selectedItems().isEmpty())
        return -1;
    return row;
}

void WorkoutForm::catalogueRowChanged(int row)
{
    if (m_syncing || row < 0 || row >= m_exercises.size())
        return;
    // Clearing the day and time rows under m_syncing stops their handlers from switching the side
    // back to the day.
    m_syncing = true;
    m_dayList->setCurrentRow(-1);
    m_timeList->setCurrentRow(-1);
    m_syncing = false;
    m_description->setPlainText(m_exercises[row].description);
    setSide(Side::Catalogue);
}

void WorkoutForm::dayRowChanged(int row)
{
    if (m_syncing || row < 0)
        return;
    m_syncing = true;
    // Pairs the time list to the same row; m_syncing keeps timeRowChanged from echoing the change
    // back.
    m_timeList->setCurrentRow(row);
    m_syncing = false;
    m_description->setPlainText(dayListHint());
    setSide(Side::Day);
}

void WorkoutForm::timeRowChanged(int row)
{
    if (m_syncing || row < 0)
        return;
    m_syncing = true;
    // Clears the catalogue row so the add side is left, then pairs the day list to this row.
    m_catalogue->setCurrentRow(-1);
    m_dayList->setCurrentRow(row);
    m_syncing = false;
    m_description->setPlainText(dayListHint());
    setSide(Side::Day);
}

void WorkoutForm::setSide(Side side)
{
    m_side = side;
    refreshArrows();
}

void WorkoutForm::refreshArrows()
{
    // Lit while the mouse or the focus is on it, or while the user works in its list.
    const bool rightLit = m_hoverRight || m_right->hasFocus() || m_side == Side::Catalogue;
    const bool leftLit = m_hoverLeft || m_left->hasFocus() || m_side == Side::Day;
    // Skips re-rendering when the button already shows that picture, tracked in its "picture"
    // property.
    const auto show = [](QToolButton* button, const QString& picture) {
        if (button->property("picture").toString() == picture)
            return;
        button->setIcon(
            SvgPicture::pixmap(QStringLiteral(":/images/%1.svg").arg(picture), arrowSize));
        button->setProperty("picture", picture);
    };
    // Each arrow has a lit and an unlit picture, chosen by the flags above.
    show(m_right, rightLit ? QStringLiteral("arrow104") : QStringLiteral("arrow103"));
    show(m_left, leftLit ? QStringLiteral("arrow102") : QStringLiteral("arrow101"));
}

bool WorkoutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_right || watched == m_left) {
        // One filter serves both arrows; the reference selects whose hover flag changes.
        bool& hover = watched == m_right ? m_hoverRight : m_hoverLeft;
        switch (event->type()) {
        case QEvent::Enter:
            hover = true;
            refreshArrows();
            break;
        case QEvent::Leave:
            hover = false;
            refreshArrows();
            break;
        // Focus changes only need a redraw, since refreshArrows reads hasFocus directly.
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            refreshArrows();
            break;
        default:
            break;
        }
    }
    // Passing on to the base class lets the buttons still handle these events.
    return QWidget::eventFilter(watched, event);
}
