#include "calc/calculation.h"
#include "calc/checked_math.h"
#include "calc/number_text.h"
#include "calc/rate_search.h"

#include <QTest>

#include <cmath>
#include <random>
#include <string>

namespace {

const calc::NumberSymbols kPoint{".", ","};

std::string text(double value) { return calc::formatGeneral(value, kPoint); }

// The installment that pays off `financed` in n periods at rate r.
double purchaseEquation(double r, double n, double financed)
{
    if (r == 0)
        return financed / n;
    return financed * r / (1 - std::pow(1 + r, -n));
}

// What a deposit and n installments accumulate at rate r.
double savingsEquation(double r, double n, double deposit, double installment)
{
    const double G = std::pow(1 + r, n);
    return r == 0 ? n * installment + deposit : deposit * G + installment * (G - 1) / r;
}

} // namespace

class TestRateSearch : public QObject {
    Q_OBJECT
private slots:
    void findsTheGeneratingRate_data();
    void findsTheGeneratingRate();
    void shownRateSolvesTheEquation();
    void noFittingRateIsAFault_data();
    void noFittingRateIsAFault();
    void alwaysTakesAStepAndStaysBounded();
};

void TestRateSearch::findsTheGeneratingRate_data()
{
    QTest::addColumn<int>("profile"); // 1: purchase, 2: savings
    QTest::newRow("purchase") << 1;
    QTest::newRow("savings") << 2;
}

void TestRateSearch::findsTheGeneratingRate()
{
    // For rates across -50 % .. +100 % per period and whole terms of 1 to
    // 600 periods, the rate solved from the present or future value that it
    // generates comes back to the shown precision.
    QFETCH(int, profile);
    std::mt19937_64 random(profile == 1 ? 11 : 22);
    std::uniform_real_distribution<double> rates(-50.0, 100.0);
    std::uniform_int_distribution<int> terms(1, 600);
    std::uniform_real_distribution<double> amounts(1.0, 10000.0);
    int checked = 0;
    while (checked < 3000) {
        const double rate = rates(random);
        const int n = terms(random);
        // Keep the growth factor well inside the double range.
        if (std::fabs(n * std::log1p(rate / 100)) > 600)
            continue;
        const double installment = amounts(random);
        const double deposit = random() % 2 ? amounts(random) : 0.0;
        // One installment and no deposit accumulate the same at every rate.
        if (profile == 2 && n == 1 && deposit == 0)
            continue;

        calc::FieldTexts fields;
        if (profile == 1) {
            fields = {"", std::to_string(n), text(deposit), text(installment), text(rate), ""};
            const calc::Outcome pv = calc::Profiles(1, fields, kPoint);
            QCOMPARE(pv.report, calc::Report::None);
            fields = {text(pv.value), std::to_string(n), text(deposit), text(installment), "", ""};
        } else {
            fields = {"", std::to_string(n), text(deposit), text(installment), text(rate), ""};
            const calc::Outcome fv = calc::Profiles(6, fields, kPoint);
            QCOMPARE(fv.report, calc::Report::None);
            fields = {"", std::to_string(n), text(deposit), text(installment), "", text(fv.value)};
        }
        const calc::Outcome found = calc::Profiles(5, fields, kPoint);
        const QString where = QStringLiteral("rate %1, n %2, PMT %3, DP %4")
                                  .arg(rate, 0, 'g', 17).arg(n).arg(installment, 0, 'g', 17).arg(deposit, 0, 'g', 17);
        QVERIFY2(found.report == calc::Report::None, qPrintable(where));
        QVERIFY2(std::fabs(*found.Taxa - rate) < 5e-5, qPrintable(where + QStringLiteral(" gave ") + QString::number(*found.Taxa, 'g', 17)));
        ++checked;
    }
}

void TestRateSearch::shownRateSolvesTheEquation()
{
    // Whatever the data, a rate that is shown fits them: the equation holds
    // at the rate, above -100 %, and not at a root of a rearranged form only.
    std::mt19937_64 random(33);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 4000; ++k) {
        const double n = k % 3 == 0 ? 0.25 + 40 * unit(random) : std::floor(1 + 400 * unit(random));
        const double pmt = std::pow(10.0, 4 * unit(random));
        const double dp = k % 2 ? std::pow(10.0, 5 * unit(random)) : 0.0;
        int steps = 0;
        if (k % 2 == 0) {
            const double pv = dp + std::pow(10.0, 6 * unit(random));
            try {
                const double r = calc::searchPurchaseRate(pv, n, dp, pmt, &steps);
                QVERIFY(r > -1);
                // Within 1e-9 of -100 % a double holds too few digits of
                // 1 + r to check the equation any closer.
                if (1 + r < 1e-9)
                    continue;
                const double implied = purchaseEquation(r, n, pv - dp);
                QVERIFY2(std::fabs(implied - pmt) <= 1e-6 * pmt,
                         qPrintable(QStringLiteral("pv %1 n %2 pmt %3 r %4").arg(pv).arg(n).arg(pmt).arg(r)));
            } catch (const calc::ArithmeticFault&) {
                QFAIL(qPrintable(QStringLiteral("no rate for pv %1 n %2 pmt %3").arg(pv).arg(n).arg(pmt)));
            }
        } else {
            const double fv = std::pow(10.0, 7 * unit(random));
            try {
                const double r = calc::searchSavingsRate(n, dp, pmt, fv, &steps);
                QVERIFY(r > -1);
                const double implied = savingsEquation(r, n, dp, pmt);
                QVERIFY2(std::fabs(implied - fv) <= 1e-6 * std::fmax(fv, dp + pmt),
                         qPrintable(QStringLiteral("fv %1 n %2 dp %3 pmt %4 r %5").arg(fv).arg(n).arg(dp).arg(pmt).arg(r)));
            } catch (const calc::ArithmeticFault&) {
                // From n = 1 on the sum grows with the rate, from one
                // installment just above -100 %: no rate fits a future value
                // at or below one installment.
                QVERIFY2(n < 1 || fv <= pmt,
                         qPrintable(QStringLiteral("no rate for fv %1 n %2 dp %3 pmt %4").arg(fv).arg(n).arg(dp).arg(pmt)));
            }
        }
        QVERIFY(steps <= calc::kMaxSearchSteps);
    }
}

void TestRateSearch::noFittingRateIsAFault_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("a"); // PV for purchases, FV for savings
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("dp");
    QTest::addColumn<double>("pmt");

    QTest::newRow("down payment above the price") << 1 << 1000.0 << 12.0 << 2000.0 << 100.0;
    QTest::newRow("down payment equal to the price") << 1 << 1000.0 << 12.0 << 1000.0 << 100.0;
    QTest::newRow("zero periods") << 1 << 1000.0 << 0.0 << 0.0 << 100.0;
    QTest::newRow("installment too small for any rate") << 1 << 1e300 << 1.0 << 0.0 << 1e-300;
    QTest::newRow("future value below one installment") << 2 << 50.0 << 12.0 << 0.0 << 100.0;
    QTest::newRow("every rate fits") << 2 << 100.0 << 1.0 << 0.0 << 100.0;
}

void TestRateSearch::noFittingRateIsAFault()
{
    QFETCH(int, profile);
    QFETCH(double, a);
    QFETCH(double, n);
    QFETCH(double, dp);
    QFETCH(double, pmt);
    int steps = 0;
    if (profile == 1)
        QVERIFY_THROWS_EXCEPTION(calc::ArithmeticFault, calc::searchPurchaseRate(a, n, dp, pmt, &steps));
    else
        QVERIFY_THROWS_EXCEPTION(calc::ArithmeticFault, calc::searchSavingsRate(n, dp, pmt, a, &steps));
}

void TestRateSearch::alwaysTakesAStepAndStaysBounded()
{
    int steps = 0;
    // The start value 10 % is already the answer: one step that changes nothing.
    const double r = calc::searchPurchaseRate(1000, 1, 0, 1100, &steps);
    QCOMPARE(r, 0.1);
    QCOMPARE(steps, 1);

    // Extreme but solvable data end well inside the step bound.
    const double extremes[][4] = {
        {1e300, 1e6, 0, 1e295},  // enormous term
        {1, 1e-6, 0, 1e300},     // a tiny fraction of a period
        {1e6, 600, 0, 1e-3},     // an installment far below the interest
        {1e-300, 1, 0, 1e300},   // a rate near the top of the range
    };
    for (const auto& e : extremes) {
        steps = 0;
        try {
            const double r = calc::searchPurchaseRate(e[0], e[1], e[2], e[3], &steps);
            QVERIFY(std::isfinite(r) && r > -1);
        } catch (const calc::ArithmeticFault&) {
        }
        QVERIFY(steps <= calc::kMaxSearchSteps);
    }
}

QTEST_APPLESS_MAIN(TestRateSearch)
#include "test_rate_search.moc"
