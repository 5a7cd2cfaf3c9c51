#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class QSvgRenderer;

// A picture of the resources drawn to the widget's size; a missing picture
// leaves the area empty. The picture is read when first drawn, so windows with
// pictures on hidden pages open without reading them.
//
// A picture given an action is clickable the way a button is: the pointing hand
// over it, Tab reaches it and draws a focus frame, and a left click, Enter or
// Space runs the action; assistive technology meets it as a push button with a
// press action (ClickableAccessible). Give such a picture an accessible name.
class SvgPicture final : public QWidget {
    Q_OBJECT

public:
    explicit SvgPicture(QWidget* parent = nullptr);
    SvgPicture(const QString& resource, QWidget* parent);

    void load(const QString& resource);
    QString resource() const { return m_resource; }
    void setAction(std::function<void()> action);
    bool isClickable() const { return static_cast<bool>(m_action); }

    // The picture drawn once at the given size; an empty pixmap when it is missing.
    static QPixmap pixmap(const QString& resource, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_resource;
    QSvgRenderer* m_renderer = nullptr;
    std::function<void()> m_action;
};
