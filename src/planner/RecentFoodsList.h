#pragma once

#include <QWidget>

class QListWidget;

// "Recent": the foods the user logged last; a double-click or Enter on one puts
// it into the quick-add box.
class RecentFoodsList final : public QWidget {
    Q_OBJECT

public:
    explicit RecentFoodsList(QWidget* parent = nullptr);

    void setFoods(const QStringList& foods);
    QStringList foods() const;

signals:
    void foodChosen(const QString& food);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QListWidget* m_list;
};
