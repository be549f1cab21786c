// Tests of the bound on what decodes side by side hold: when a share fits, and the bound kept by
// threads that take shares of every size at once.
#include "chooser/DecodeBudget.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace quilterama;

class DecodeBudgetTest : public QObject
{
    Q_OBJECT

private slots:
    void fits_data()
    {
        QTest::addColumn<qint64>("held");
        QTest::addColumn<qint64>("wanted");
        QTest::addColumn<bool>("fits");

        QTest::newRow("within") << qint64(40) << qint64(50) << true;
        QTest::newRow("to the byte") << qint64(40) << qint64(60) << true;
        QTest::newRow("a byte over") << qint64(40) << qint64(61) << false;
        QTest::newRow("larger than the budget, alone") << qint64(0) << qint64(500) << true;
        QTest::newRow("larger than the budget, beside another")
            << qint64(1) << qint64(500) << false;
        QTest::newRow("nothing, over the budget") << qint64(500) << qint64(0) << true;
    }

    void fits()
    {
        QFETCH(qint64, held);
        QFETCH(qint64, wanted);
        QFETCH(bool, fits);
        QCOMPARE(FitsDecodeBudget(held, wanted, 100), fits);
    }

    // Eight threads take shares from a tenth of the budget to one and a half times it, over and
    // over: each finds no more held than the budget, or its own share alone.
    void holdsNoMoreThanTheBudget()
    {
        constexpr qint64 kBudget = 100;
        DecodeBudget budget(kBudget);
        std::atomic<int> overruns = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&budget, &overruns, t] {
                for (int round = 0; round < 200; ++round) {
                    const qint64 bytes = 10 + (t * 37 + round * 11) % 140;
                    const DecodeBudget::Share share(budget, bytes);
                    const qint64 held = budget.held();
                    if (held > kBudget && held != bytes)
                        ++overruns;
                    std::this_thread::yield();
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(overruns.load(), 0);
        QCOMPARE(budget.held(), qint64(0));
    }

    // A decode that holds nothing beyond what the page keeps anyway never waits.
    void aShareOfNothingNeverWaits()
    {
        DecodeBudget budget(100);
        const DecodeBudget::Share whole(budget, 100);
        const DecodeBudget::Share nothing(budget, 0);
        QCOMPARE(budget.held(), qint64(100));
    }
};

QTEST_APPLESS_MAIN(DecodeBudgetTest)
#include "DecodeBudgetTest.moc"
