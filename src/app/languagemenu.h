#pragma once

#include <QList>
#include <QObject>
#include <QVector>

class QAbstractButton;
class QAction;

// A button whose caption tells a state (a preview running, a job held),
// remembered by the source of the caption it shows, so that after a switch
// it shows the same state in the new language.
struct StateCaption
{
    QAbstractButton *button;
    QString source;
};

// The captions' sources: each button with the sources its captions may come
// from, found in the "frmMain" translations.
QVector<StateCaption> rememberStateCaptions(const QVector<QPair<QAbstractButton *, QStringList>> &buttons);

// The language menu's actions, one per language in the order of the language
// table, as one exclusive group: which one is checked is the language to
// store, and a stored language checks its action again.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    LanguageMenu(const QList<QAction *> &actions, QObject *parent);

    // Switches to the language of a stored code and checks its action; an
    // unknown code changes nothing and gives false.
    bool applyStored(const QString &code);
    // The code to store: the first checked action's, Chinese asked first.
    QString checkedCode() const;

signals:
    void switchAsked(int index);

private:
    QList<QAction *> m_actions;
};
