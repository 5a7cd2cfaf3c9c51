#pragma once

#include "app/SystemDialogs.h"

// The file and print dialogs of Qt, shown modally over the asking window.
class QtSystemDialogs final : public SystemDialogs {
public:
    QString saveFileName(QWidget* parent, const SaveFileRequest& request) override;
    QString openFileName(QWidget* parent, const OpenFileRequest& request) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};
