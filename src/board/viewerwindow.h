#pragma once

// The viewer `txt`: reads the board's export back and shows it as one line
// of text; closing it deletes the export files.

#include "model/datafolder.h"

#include <QWidget>

class Dialogs;
class QPlainTextEdit;

class ViewerWindow : public QWidget
{
    Q_OBJECT
public:
    ViewerWindow(Dialogs &dialogs, DataFolder folder, QWidget *parent = nullptr);

    bool loadFailed() const { return m_loadFailed; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Dialogs &m_dialogs;
    DataFolder m_folder;
    QPlainTextEdit *m_text = nullptr;
    bool m_loadFailed = false;
    bool m_failureShown = false;
};
