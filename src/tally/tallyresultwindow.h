#pragma once

// The result window `tjjg`: reads the tally files as it opens and shows
// their text, one line per count, in a read-only box; a failed or empty read
// shows its box over the window once it is up. Whoever opens it brings the
// tally window back when it closes.

#include "model/datafolder.h"
#include "tally/tallyoutput.h"

#include <QWidget>

#include <optional>

class Dialogs;
class QPlainTextEdit;

class TallyResultWindow : public QWidget
{
    Q_OBJECT
public:
    TallyResultWindow(Dialogs &dialogs, const DataFolder &folder, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitTo(const QString &text);

    Dialogs &m_dialogs;
    QPlainTextEdit *m_text = nullptr;
    std::optional<TallyBox> m_box;
};
