/*
 * Checks how toasts stack, expire and are sized. The tests share one GlobalErrorTips instance and
 * one window, so their order matters: the first must run before any window is known and then shows
 * the one the others use. Tests that fill the list wait for it to empty, since a leftover toast
 * would shift the next test's positions.
 */
#include "globalerrortips.h"
#include "prompterrorwidget.h"

#include <QtTest>
#include <QWidget>

class tst_Shell : public QObject
{
    Q_OBJECT

private slots:
    void toastWithoutWindowIsDropped();
    void toastsStackAndDropTheNinth();
    void toastLeavesAndTheRestSlideUp();
    void toastOfEmptyTextIsSixtyWide();

private:
    QWidget m_window;
};

void tst_Shell::toastWithoutWindowIsDropped()
{
    GlobalErrorTips *tips = GlobalErrorTips::instance(nullptr);
    tips->showTips(QStringLiteral("before any window"));
    QVERIFY(tips->toastList().isEmpty());
    // A later call with a window still gives the toasts their home.
    QCOMPARE(GlobalErrorTips::instance(&m_window), tips);
    m_window.resize(800, 600);
    m_window.show();
}

void tst_Shell::toastsStackAndDropTheNinth()
{
    GlobalErrorTips *tips = GlobalErrorTips::instance();
    for (int i = 0; i < 9; ++i)
        tips->showTips(QStringLiteral("notice %1").arg(i));
    const auto &toasts = tips->toastList();
    QCOMPARE(toasts.size(), 8);
    for (int i = 0; i < toasts.size(); ++i) {
        // Slots are 45 apart from 10 down, so the eighth toast sits at 10 + 7 * 45 = 325.
        QCOMPARE(toasts.at(i)->y(), 10 + i * 45);
        QCOMPARE(toasts.at(i)->parentWidget(), &m_window);
        QCOMPARE(toasts.at(i)->x(), m_window.rect().center().x() - toasts.at(i)->toastWidth() / 2);
    }
    QTRY_VERIFY_WITH_TIMEOUT(tips->toastList().isEmpty(), 20000);
}

void tst_Shell::toastLeavesAndTheRestSlideUp()
{
    GlobalErrorTips *tips = GlobalErrorTips::instance();
    tips->showTips(QStringLiteral("first"));
    // The head start lets the first toast expire while the second is still showing.
    QTest::qWait(1000);
    tips->showTips(QStringLiteral("second"));
    promptErrorWidget *second = tips->toastList().last();
    QCOMPARE(second->y(), 55);
    QTRY_COMPARE_WITH_TIMEOUT(tips->toastList().size(), 1, 2600);
    QCOMPARE(tips->toastList().first(), second);
    // Slot 1 at 55 becomes slot 0 at 10. The move may take a moment, hence the polling.
    QTRY_COMPARE_WITH_TIMEOUT(second->y(), 10, 400);
    QTRY_VERIFY_WITH_TIMEOUT(tips->toastList().isEmpty(), 20000);
}

void tst_Shell::toastOfEmptyTextIsSixtyWide()
{
    GlobalErrorTips *tips = GlobalErrorTips::instance();
    tips->showTips(QString());
    QCOMPARE(tips->toastList().size(), 1);
    QCOMPARE(tips->toastList().first()->toastWidth(), 60);
    QCOMPARE(tips->toastList().first()->height(), 40);
}

QTEST_MAIN(tst_Shell)
#include "tst_shell.moc"
