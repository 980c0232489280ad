/*
 * Ties the menu's actions to the language table by position: an action's place in m_actions is its
 * language's index, so both must keep one order. applyStored() goes from code to action,
 * checkedCode() from action to code.
 */
#include "languagemenu.h"

#include "languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>

QVector<StateCaption> rememberStateCaptions(const QVector<QPair<QAbstractButton *, QStringList>> &buttons)
{
    QVector<StateCaption> captions;
    for (const auto &button : buttons)
        captions.append({button.first, Languages::sourceOfText(button.first->text(), "frmMain", button.second)});
    return captions;
}

LanguageMenu::LanguageMenu(const QList<QAction *> &actions, QObject *parent)
    : QObject(parent), m_actions(actions)
{
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (QAction *action : actions) {
        action->setCheckable(true);
        group->addAction(action);
    }
}

bool LanguageMenu::applyStored(const QString &code)
{
    const int index = Languages::indexOfCode(code);
    if (index < 0)
        return false;
    // Asked for by signal, since setChecked() emits no triggered().
    emit switchAsked(index);
    m_actions.at(index)->setChecked(true);
    return true;
}

QString LanguageMenu::checkedCode() const
{
    for (int index : Languages::saveOrder()) {
        if (m_actions.at(index)->isChecked())
            return Languages::code(index);
    }
    // Reached while no action is checked, as before the first choice.
    return QString();
}
