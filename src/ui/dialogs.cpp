/*
 * Answers the Dialogs seam with Qt's static modal boxes; the three input methods turn a Cancel
 * into an empty optional.
 */
#include "ui/dialogs.h"

#include "model/applicationtitle.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

QString Dialogs::applicationTitle()
{
    return kApplicationTitle.toString();
}

void MessageBoxDialogs::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::question(QWidget *parent, const QString &title, const QString &text)
{
    // Yes is the default button; any outcome but Yes returns false.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::optional<QString> MessageBoxDialogs::textInput(QWidget *parent, const QString &title,
                                                    const QString &prompt, const QString &preset)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, preset, &ok);
    // ok, not the text, marks a Cancel, so an empty text accepted with OK comes back as an empty
    // string.
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> MessageBoxDialogs::itemInput(QWidget *parent, const QString &title,
                                                    const QString &prompt, const QStringList &items)
{
    bool ok = false;
    // Index 0 shows the first item, and the editable flag lets a typed text through as well as a
    // listed one.
    const QString text = QInputDialog::getItem(parent, title, prompt, items, 0, true, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> MessageBoxDialogs::saveFileName(QWidget *parent, const QString &title,
                                                       const QString &suggested,
                                                       const QString &filter)
{
    const QString path = QFileDialog::getSaveFileName(parent, title, suggested, filter);
    // The file dialog reports a Cancel only by an empty path.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
