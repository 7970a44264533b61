#pragma once

// Answers the windows' boxes from a script and records every box shown, so a
// test can check the exact title and text and what the window did next.

#include "ui/dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>

class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind { Information, Question, TextInput, ItemInput, SaveFile };

    struct Shown
    {
        Kind kind;
        QString title;
        QString text;           // the prompt, for a text input; the filter, for a file
        QString preset;         // the suggested path, for a file
        QStringList items = {}; // an item input's list
    };

    // Answers for the coming questions, in order; an unscripted question is
    // answered No and an unscripted text, item or file input is cancelled.
    // Text, item and file inputs take their answers from one queue.
    void answerQuestion(bool yes) { m_questionAnswers.enqueue(yes); }
    void answerTextInput(std::optional<QString> text) { m_textAnswers.enqueue(std::move(text)); }
    void answerFileName(std::optional<QString> path) { answerTextInput(std::move(path)); }

    // Runs while each box is up, after it was recorded: for a test that
    // looks at the window behind the box.
    void whileShown(std::function<void(const Shown &)> look) { m_whileShown = std::move(look); }

    const QList<Shown> &shown() const { return m_shown; }
    // Answers scripted for boxes that never came: a test that leaves one has
    // not seen what it meant to see. Check it in cleanup().
    qsizetype unusedAnswers() const { return m_questionAnswers.size() + m_textAnswers.size(); }
    void clear();

    void information(QWidget *parent, const QString &title, const QString &text) override;
    bool question(QWidget *parent, const QString &title, const QString &text) override;
    std::optional<QString> textInput(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &preset) override;
    std::optional<QString> itemInput(QWidget *parent, const QString &title, const QString &prompt,
                                     const QStringList &items) override;
    std::optional<QString> saveFileName(QWidget *parent, const QString &title,
                                        const QString &suggested, const QString &filter) override;

private:
    std::optional<QString> nextTextAnswer();

    void record(Shown shown);

    QList<Shown> m_shown;
    std::function<void(const Shown &)> m_whileShown;
    QQueue<bool> m_questionAnswers;
    QQueue<std::optional<QString>> m_textAnswers;
};
