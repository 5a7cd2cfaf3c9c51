#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

class Forms;
class QMdiArea;
class QMdiSubWindow;

// Keeps the main menu screen filling the main window's area whenever it is
// shown. The area gives a maximised window its normal size back when another,
// unmaximised window there becomes active (the catalogue is 80 % wide), so the
// menu screen would come back small after a section closes; and beside a
// section narrower than the area a cut-off menu would show through. So while a
// section window stands in the area the menu screen steps out of sight, and
// once the last one has gone it is shown again, filling the area.
class MenuScreenKeeper final : public QObject {
    Q_OBJECT

public:
    MenuScreenKeeper(QMdiArea* area, Forms& forms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* menuFrame() const;
    // Looks at the area again once the current event has been handled.
    void later();
    void arrange();

    QMdiArea* m_area;
    QObject* m_viewport = nullptr;
    Forms& m_forms;
    // The menu frame this object hid because a section stood in front.
    QPointer<QMdiSubWindow> m_steppedAside;
    QPointer<QWidget> m_openedMeanwhile;
    QDeadlineTimer m_openedUntil;
    bool m_pending = false;
};
