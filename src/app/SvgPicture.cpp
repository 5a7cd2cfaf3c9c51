/*
 * Draws an SVG resource stretched over the widget and, given an action, behaves as a button. load
 * only records the resource and drops the renderer; paintEvent builds a new renderer on the next
 * paint. setAction switches focus policy, cursor and accessible role together, and the mouse and
 * key handlers run the action.
 */
#include "app/SvgPicture.h"

#include "app/ClickableAccessible.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent)
{
    // Assistive technology meets a picture as a graphic, and as a button once it has an action.
    ClickableAccessible::install();
}

// Delegates to the other constructor so ClickableAccessible::install runs for both.
SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : SvgPicture(parent)
{
    load(resource);
}

void SvgPicture::load(const QString& resource)
{
    m_resource = resource;
    // Dropping the old renderer makes the next paint read the new resource; update schedules that
    // paint.
    delete m_renderer;
    m_renderer = nullptr;
    update();
}

void SvgPicture::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    // StrongFocus lets Tab and clicks reach a clickable picture; an empty action takes it out of
    // the focus chain again.
    setFocusPolicy(m_action ? Qt::StrongFocus : Qt::NoFocus);
    if (m_action)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    ClickableAccessible::mark(this, static_cast<bool>(m_action));
}

QPixmap SvgPicture::pixmap(const QString& resource, QSize size)
{
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    // Drawn at the device pixel ratio to stay sharp: 32x32 at ratio 2 makes 64x64 device pixels,
    // painted in 32x32 logical units; with no application the ratio is 1.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

void SvgPicture::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    // The renderer is parented to the widget and kept even when invalid, so a missing file is read
    // again only after the next load.
    if (!m_renderer)
        m_renderer = new QSvgRenderer(m_resource, this);
    QPainter painter(this);
    if (m_renderer->isValid())
        m_renderer->render(&painter, QRectF(rect()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame sits one pixel inside each edge.
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SvgPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the widget, so dragging off before letting go cancels the
    // click, as on a button.
    if (m_action && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        m_action();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SvgPicture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_action && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        m_action();
        return;
    }
    QWidget::keyPressEvent(event);
}
