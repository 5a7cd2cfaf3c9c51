#pragma once

#include <QString>

class QPrinter;
class QWidget;

// What a save dialog asks: its caption, the file name it proposes and the kinds
// of file it offers ("PDF files (*.pdf)").
struct SaveFileRequest {
    QString caption;
    QString suggestedName;
    QString filter;
    QString defaultSuffix; // added when the chosen name has none: "pdf"
};

// What an open dialog asks: its caption, the folder it starts in (the
// documents folder when empty) and the kinds of file it offers.
struct OpenFileRequest {
    QString caption;
    QString folder;
    QString filter;
};

// The system's file and print dialogs. Feature code asks through this service,
// never through QFileDialog or QPrintDialog, so tests can script the answers.
class SystemDialogs {
public:
    virtual ~SystemDialogs() = default;

    // The file the user chose to save into; an empty text when they cancelled.
    virtual QString saveFileName(QWidget* parent, const SaveFileRequest& request) = 0;

    // The existing file the user chose to open; an empty text when they cancelled.
    virtual QString openFileName(QWidget* parent, const OpenFileRequest& request) = 0;

    // Lets the user pick a printer and its settings; false when they cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};
