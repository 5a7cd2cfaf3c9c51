#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Keeps a window on the screen: each time it is shown, and once more when the
// window system has put its frame round it, the frame (title bar included) is
// moved inside the screen's available area. A window larger than that area is
// made as large as the area and maximised; a window that fits keeps its size,
// and keeps its place wherever that place lies inside the area.
class ScreenFit final : public QObject {
    Q_OBJECT

public:
    // Watches a window for as long as it lives; a second call does nothing.
    static void watch(QWidget* window);
    // Moves and sizes a top-level window inside its screen's available area now.
    static void fit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ScreenFit(QWidget* window);
    void lookForFrame();

    QWidget* m_window;
    QTimer m_timer;
    int m_tries = 0;
};
