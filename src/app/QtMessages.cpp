/*
 * Shows a Message as a modal Qt message box over the active window and turns the button pressed
 * back into a MessageAnswer. Title, text, optional details, icon, button set and default button
 * are each mapped from the message's enums, then exec blocks until the box closes.
 */
#include "app/QtMessages.h"

#include "core/AppLog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

MessageAnswer QtMessages::show(const Message& message)
{
    QMessageBox box(QApplication::activeWindow());
    // Only a null title falls back to applicationTitle(); an empty but non-null title leaves the
    // box untitled.
    box.setWindowTitle(message.title.isNull() ? applicationTitle() : message.title);
    box.setText(message.text);
    // A storage fault's sentence comes with the engine's own words, on request.
    if (const QString details = applog::detailsFor(message.text); !details.isEmpty())
        box.setDetailedText(details);
    switch (message.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    // Maps an answer to its standard button; a value outside the four cases gives Ok.
    auto buttonOf = [](MessageAnswer answer) {
        switch (answer) {
        case MessageAnswer::Ok:
            return QMessageBox::Ok;
        case MessageAnswer::Cancel:
            return QMessageBox::Cancel;
        case MessageAnswer::Yes:
            return QMessageBox::Yes;
        case MessageAnswer::No:
            return QMessageBox::No;
        }
        return QMessageBox::Ok;
    };
    switch (message.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(buttonOf(message.defaultAnswer));
    // exec returns the standard button that closed the box; every result other than Yes, No or
    // Cancel, Ok included, is read as Ok.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}
