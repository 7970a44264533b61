#include "support/scripteddialogs.h"

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_questionAnswers.clear();
    m_textAnswers.clear();
}

void ScriptedDialogs::information(QWidget *, const QString &title, const QString &text)
{
    m_shown.append({Kind::Information, title, text, {}});
}

bool ScriptedDialogs::question(QWidget *, const QString &title, const QString &text)
{
    m_shown.append({Kind::Question, title, text, {}});
    return m_questionAnswers.isEmpty() ? false : m_questionAnswers.dequeue();
}

std::optional<QString> ScriptedDialogs::textInput(QWidget *, const QString &title,
                                                  const QString &prompt, const QString &preset)
{
    m_shown.append({Kind::TextInput, title, prompt, preset});
    return m_textAnswers.isEmpty() ? std::nullopt : m_textAnswers.dequeue();
}
