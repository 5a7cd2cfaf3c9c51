/*
 * Runs Qt's save, open and print dialogs modally over the given parent; each returns what the user
 * picked, or an empty text or false when they cancel.
 */
#include "app/QtSystemDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

QString QtSystemDialogs::saveFileName(QWidget* parent, const SaveFileRequest& request)
{
    // The save dialog starts in the documents folder, or the home folder when the platform reports
    // none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // The suggested name is joined to that folder so the dialog opens with it filled in, e.g.
    // "report.pdf" becomes "<documents>/report.pdf".
    QFileDialog dialog(parent, request.caption, QDir(folder).filePath(request.suggestedName),
                       request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    // A cancelled dialog and an accepted one with no selection both give an empty text, which
    // callers read as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString QtSystemDialogs::openFileName(QWidget* parent, const OpenFileRequest& request)
{
    // The start folder falls back in turn: the request's folder, then documents, then home.
    QString folder = request.folder;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QFileDialog dialog(parent, request.caption, folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

bool QtSystemDialogs::choosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog writes the chosen printer and its settings straight into printer.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
