#pragma once

#include "app/FormWindow.h"
#include "reports/ReportKind.h"

#include <QWidget>

#include <memory>

class AppContext;

namespace Ui {
class Nut_Reports;
}

// "Create Nutritional Reports": a range of days on two calendars and the two
// reports of the current user over it. Starting a report hides the window; the
// main window's "Food / Workout Reports" shows it again with the same days.
class Nut_Reports final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit Nut_Reports(AppContext& context, QWidget* parent = nullptr);
    ~Nut_Reports() override;

    void formLoad() override;
    bool unloadsOnClose() const override { return true; }

    void GenerateRpt1_Click();
    void GenerateRpt2_Click();

private:
    void generate(ReportKind kind);

    AppContext& m_context;
    std::unique_ptr<Ui::Nut_Reports> m_ui;
};
