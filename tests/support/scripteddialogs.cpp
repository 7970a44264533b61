/*
 * Stands in for the program's boxes. Each box call is first recorded through record, then answered
 * from the queues the header fills. A question whose queue is empty gets No, and a text, item or
 * file input whose queue is empty is cancelled.
 */
#include "support/scripteddialogs.h"

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_questionAnswers.clear();
    m_textAnswers.clear();
    // The look hook is dropped as well, so a test that wants one after clear must set it again.
    m_whileShown = nullptr;
}

void ScriptedDialogs::record(Shown shown)
{
    // The box is appended before the hook runs, so the hook sees it as shown().last() among every
    // box recorded so far.
    m_shown.append(std::move(shown));
    if (m_whileShown)
        m_whileShown(m_shown.last());
}

void ScriptedDialogs::information(QWidget *, const QString &title, const QString &text)
{
    record({Kind::Information, title, text, {}});
}

bool ScriptedDialogs::question(QWidget *, const QString &title, const QString &text)
{
    record({Kind::Question, title, text, {}});
    // An empty queue means No, and that No leaves nothing behind for unusedAnswers to count.
    return m_questionAnswers.isEmpty() ? false : m_questionAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::textInput(QWidget *, const QString &title,
                                                  const QString &prompt, const QString &preset)
{
    record({Kind::TextInput, title, prompt, preset});
    return nextTextAnswer();
}

std::optional<QString> ScriptedDialogs::itemInput(QWidget *, const QString &title,
                                                  const QString &prompt, const QStringList &items)
{
    record({Kind::ItemInput, title, prompt, {}, items});
    return nextTextAnswer();
}

std::optional<QString> ScriptedDialogs::saveFileName(QWidget *, const QString &title,
                                                     const QString &suggested,
                                                     const QString &filter)
{
    // The filter goes into text and the suggested path into preset, so a file box compares like
    // the other kinds.
    record({Kind::SaveFile, title, filter, suggested});
    return nextTextAnswer();
}

std::optional<QString> ScriptedDialogs::nextTextAnswer()
{
    return m_textAnswers.isEmpty() ? std::nullopt : m_textAnswers.dequeue();
}
