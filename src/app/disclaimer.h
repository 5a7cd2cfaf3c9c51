/*
 * Declares the agreement window, a Qt widget that also implements FormWindow's formLoad, with the
 * agree and disagree handlers.
 */
#pragma once

#include "app/FormWindow.h"

#include <QWidget>

#include <memory>

class AppContext;

namespace Ui {
class disclaimer;
}

// The agreement shown before the first account is made.
class disclaimer final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    // Static, so the text can be built from a folder path without a window.
    static QString agreementText(const QString& dataFolder);

    explicit disclaimer(AppContext& context, QWidget* parent = nullptr);
    ~disclaimer() override;

    void formLoad() override;

    // Public, so they can also be called directly without pressing the buttons.
    void btnAgree_Click();
    void btnDisagree_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_context;
    std::unique_ptr<Ui::disclaimer> m_ui;
};
