/*
 * Shows a ReportPages as a vertical strip of pages scaled to the viewport's width. zoom,
 * pageHeight and pageRect derive every page's place from the scroll value. The scroll range, the
 * current page number and painting therefore all share one geometry. setPages resets the scroll
 * and the record of drawn pages, and resizing keeps the relative scroll position. paintEvent draws
 * only the pages that meet the area to be repainted and records each one in m_drawn.
 */
#include "reports/ReportPageView.h"

#include "reports/ReportPages.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr int gap = 12; // around and between the pages, in screen pixels
const QColor groundColour(0x7d, 0x88, 0x8c);
const QColor edgeColour(0x50, 0x5a, 0x5e);

} // namespace

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Strong focus lets the view take the keys that keyPressEvent handles.
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(false);
    // paintEvent fills the whole dirty area with the ground colour before anything else, so Qt
    // need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReportPageView::setPages(const ReportPages* pages)
{
    m_pages = pages;
    m_drawn.clear();
    // The view returns to the top before the range changes for the new pages.
    verticalScrollBar()->setValue(0);
    updateScrollBar();
    describe();
    viewport()->update();
}

QSize ReportPageView::sizeHint() const
{
    return QSize(800, 900);
}

qreal ReportPageView::zoom() const
{
    if (!m_pages || m_pages->fullRect().width() <= 0)
        return 0;
    // The pages fill the viewport less one gap on each side: a viewport 824 pixels wide with pages
    // 800 units wide gives a zoom of 1.0. The floor of 1 pixel keeps the zoom positive in a very
    // narrow view.
    return std::max(1, viewport()->width() - 2 * gap) / m_pages->fullRect().width();
}

int ReportPageView::pageHeight() const
{
    // The height is rounded to whole pixels so every page in the strip has the same integer step.
    return m_pages ? static_cast<int>(std::lround(m_pages->fullRect().height() * zoom())) : 0;
}

QRect ReportPageView::pageRect(int index) const
{
    // The first page starts one gap down, and each later page adds its height plus a gap. With
    // pages 1100 pixels high, index 2 starts at 12 + 2 × 1112 = 2236 before scrolling.
    const int top = gap + index * (pageHeight() + gap) - verticalScrollBar()->value();
    return QRect(gap, top, std::max(1, viewport()->width() - 2 * gap), pageHeight());
}

int ReportPageView::currentPage() const
{
    if (!m_pages || m_pages->pageCount() == 0)
        return 0;
    const int step = pageHeight() + gap;
    // Adding a third of a step moves to the next page once its top comes within a third of a step.
    // With a step of 1112 and a scroll of 800: (800 + 370) / 1112 = 1, so page 2.
    const int page = step > 0 ? (verticalScrollBar()->value() + step / 3) / step : 0;
    return std::clamp(page + 1, 1, m_pages->pageCount());
}

void ReportPageView::updateScrollBar()
{
    const int count = m_pages ? m_pages->pageCount() : 0;
    // The strip's height is one gap above the first page plus each page with the gap below it.
    const int total = count > 0 ? gap + count * (pageHeight() + gap) : 0;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, total - viewport()->height()));
    // A page step keeps the last gap's worth of the previous view, and an arrow step moves a
    // twentieth of a page.
    bar->setPageStep(std::max(1, viewport()->height() - gap));
    bar->setSingleStep(std::max(1, pageHeight() / 20));
}

void ReportPageView::describe()
{
    const int count = m_pages ? m_pages->pageCount() : 0;
    setAccessibleDescription(
        count == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(currentPage()).arg(count));
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    // The pages keep the view's width: the same place of the report stays in view.
    const int oldRange = verticalScrollBar()->maximum();
    const int oldValue = verticalScrollBar()->value();
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
    // The scroll fraction is kept: a value of 500 of 1000 becomes 800 when the new maximum is
    // 1600.
    if (oldRange > 0)
        verticalScrollBar()->setValue(static_cast<int>(
            std::lround(double(oldValue) / oldRange * verticalScrollBar()->maximum())));
}

void ReportPageView::scrollContentsBy(int, int)
{
    // Nothing is moved in place here; the page description follows the scroll bar and the whole
    // viewport repaints.
    describe();
    viewport()->update();
}

void ReportPageView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
    case Qt::Key_Space:
        // Space moves a page forward and Shift+Space a page back.
        bar->triggerAction(event->modifiers() & Qt::ShiftModifier
                               ? QAbstractSlider::SliderPageStepSub
                               : QAbstractSlider::SliderPageStepAdd);
        return;
    default:
        // Arrows and Page Up or Page Down are handled by the base class.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), groundColour);
    if (!m_pages || m_pages->pageCount() == 0)
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal scale = zoom();
    // paintPage draws relative to the paint area's corner, so the page margins, scaled, are added
    // to each page's top-left.
    const QPointF origin = m_pages->paintRect().topLeft() * scale;
    // Only the pages in the part to be drawn.
    const int step = pageHeight() + gap;
    // This is the first page whose strip can reach the dirty area's top, so earlier pages are
    // skipped without testing.
    const int first =
        std::max(0, (event->rect().top() + verticalScrollBar()->value() - gap) / step);
    for (int index = first; index < m_pages->pageCount(); ++index) {
        const QRect page = pageRect(index);
        if (page.top() > event->rect().bottom())
            break;
        if (!page.intersects(event->rect()))
            continue;
        // A dark rectangle one pixel down and right, under the white page, shows as its edge.
        painter.fillRect(page.adjusted(1, 1, 1, 1), edgeColour);
        painter.fillRect(page, Qt::white);
        painter.save();
        // The clip keeps text from running past the page onto the ground or the next page.
        painter.setClipRect(page);
        painter.translate(QPointF(page.topLeft()) + origin);
        painter.scale(scale, scale);
        m_pages->paintPage(painter, index);
        painter.restore();
        m_drawn.insert(index);
    }
}
