#pragma once

// The modal boxes the windows show, behind one seam so that tests can answer
// them. Windows never call QMessageBox or QInputDialog directly.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // The application title, for a box whose text comes without one.
    static QString applicationTitle();

    // A box with an OK button.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    // Yes/No; true for Yes.
    virtual bool question(QWidget *parent, const QString &title, const QString &text) = 0;
    // A prompt, an edit preset to `preset`, OK/Cancel; nothing on Cancel.
    virtual std::optional<QString> textInput(QWidget *parent, const QString &title,
                                             const QString &prompt, const QString &preset) = 0;
    // A prompt over an editable list showing its first item, OK/Cancel; the
    // item chosen or the text typed, nothing on Cancel.
    virtual std::optional<QString> itemInput(QWidget *parent, const QString &title,
                                             const QString &prompt, const QStringList &items) = 0;
    // Where to save a file, starting at `suggested` (a folder and a name),
    // offering the files `filter` names; nothing on Cancel.
    virtual std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                                const QString &suggested,
                                                const QString &filter) = 0;
};

class MessageBoxDialogs : public Dialogs
{
public:
    void information(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    std::optional<QString> textInput(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &preset) override;
    std::optional<QString> itemInput(QWidget *parent, const QString &title, const QString &prompt,
                                     const QStringList &items) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                        const QString &suggested, const QString &filter) override;
};
