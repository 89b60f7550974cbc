#include "calc/paste_rule.h"

#include <QTest>

#include <string>

using calc::PasteAction;
using Rows = std::array<std::string, 3>;

Q_DECLARE_METATYPE(calc::PasteAction)

class TestPasteRule : public QObject {
    Q_OBJECT
private slots:
    void decidesByTheWholeWindow_data();
    void decidesByTheWholeWindow();
    void readsTheRowInTheGivenSymbols_data();
    void readsTheRowInTheGivenSymbols();
};

void TestPasteRule::decidesByTheWholeWindow_data()
{
    QTest::addColumn<QString>("daily");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("yearly");
    QTest::addColumn<int>("row");
    QTest::addColumn<PasteAction>("action");
    QTest::addColumn<double>("rate");

    // An empty window fetches into whichever row was pressed.
    QTest::newRow("empty window, daily") << "" << "" << "" << 0 << PasteAction::Fetch << 0.0;
    QTest::newRow("empty window, monthly") << "" << "" << "" << 1 << PasteAction::Fetch << 0.0;
    QTest::newRow("empty window, yearly") << "" << "" << "" << 2 << PasteAction::Fetch << 0.0;
    // Any text elsewhere turns every button into a send of its own row.
    QTest::newRow("own row filled") << "" << "1.5" << "" << 1 << PasteAction::Send << 1.5;
    QTest::newRow("all rows filled, yearly") << "0.1" << "3.0" << "42.576" << 2 << PasteAction::Send << 42.576;
    QTest::newRow("negative rate") << "-2" << "" << "" << 0 << PasteAction::Send << -2.0;
    QTest::newRow("grouped rate") << "1,234.5" << "" << "" << 0 << PasteAction::Send << 1234.5;
    QTest::newRow("other row filled, own empty") << "1" << "" << "" << 1 << PasteAction::Nothing << 0.0;
    QTest::newRow("blanks elsewhere make the window not empty") << "" << " " << "" << 0 << PasteAction::Nothing
                                                                << 0.0;
    // A row that is not empty is read; blanks alone or letters are no rate.
    QTest::newRow("blanks in own row") << " " << "" << "" << 0 << PasteAction::InvalidInput << 0.0;
    QTest::newRow("letters in own row") << "abc" << "" << "" << 0 << PasteAction::InvalidInput << 0.0;
    QTest::newRow("comma decimal under point symbols") << "1,5" << "" << "" << 0 << PasteAction::InvalidInput
                                                       << 0.0;
    QTest::newRow("overflowing rate") << "" << "" << "1e400" << 2 << PasteAction::InvalidInput << 0.0;
}

void TestPasteRule::decidesByTheWholeWindow()
{
    QFETCH(QString, daily);
    QFETCH(QString, monthly);
    QFETCH(QString, yearly);
    QFETCH(int, row);
    QFETCH(PasteAction, action);
    QFETCH(double, rate);

    const Rows rows{daily.toStdString(), monthly.toStdString(), yearly.toStdString()};
    const calc::PasteDecision decision = calc::decidePaste(rows, static_cast<std::size_t>(row), {".", ","});
    QCOMPARE(decision.action, action);
    if (action == PasteAction::Send)
        QCOMPARE(decision.rate, rate);
}

void TestPasteRule::readsTheRowInTheGivenSymbols_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QString>("text");
    QTest::addColumn<PasteAction>("action");
    QTest::addColumn<double>("rate");

    QTest::newRow("comma decimal") << "," << "." << "2,5" << PasteAction::Send << 2.5;
    QTest::newRow("comma decimal, point grouping") << "," << "." << "1.000,25" << PasteAction::Send << 1000.25;
    QTest::newRow("point decimal under comma symbols") << "," << "." << "2.5" << PasteAction::InvalidInput << 0.0;
    QTest::newRow("no-break space grouping") << "," << "\u00A0" << "1\u00A0000,5" << PasteAction::Send << 1000.5;
}

void TestPasteRule::readsTheRowInTheGivenSymbols()
{
    QFETCH(QString, decimal);
    QFETCH(QString, grouping);
    QFETCH(QString, text);
    QFETCH(PasteAction, action);
    QFETCH(double, rate);

    const calc::NumberSymbols symbols{decimal.toStdString(), grouping.toStdString()};
    const calc::PasteDecision decision = calc::decidePaste(Rows{"", text.toStdString(), ""}, 1, symbols);
    QCOMPARE(decision.action, action);
    if (action == PasteAction::Send)
        QCOMPARE(decision.rate, rate);
}

QTEST_APPLESS_MAIN(TestPasteRule)
#include "test_paste_rule.moc"
