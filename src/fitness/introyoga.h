#pragma once

#include "app/FormWindow.h"

#include <QWidget>

class AppContext;

// The entry page of the Fitness / Relaxation section: three pictures lead to the
// exercise scheduler, the exercise catalogue and the yoga pages.
class introyoga final : public QWidget, public FormWindow {
    Q_OBJECT

public:
    explicit introyoga(AppContext& context, QWidget* parent = nullptr);
    ~introyoga() override;

    void formLoad() override;

    void pic1_Click();
    void fitnesspic_Click();
    void yogapic_Click();

private:
    AppContext& m_context;
};
