#!/usr/bin/env python3
"""tavrin-calc schedule: its CSV and table texts, exit statuses and messages.

Usage: test_tavrin_calc_schedule.py <tavrin-calc>

The rows expected here are worked out in this file from the rule of the
schedule (interest of a period = the opening balance in cents times the rate,
rounded to the cent with halves away from zero), not copied from the
program's output.
"""

import subprocess
import sys
import unittest
from decimal import ROUND_HALF_UP, Decimal

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "tavrin-calc"

LOAN = ["--present-value", "10000", "--periods", "12", "--installment", "888.49", "--rate", "1"]
BELOW_INTEREST = ("The installment does not cover the interest: the balance does not go down, "
                  "and the last payment pays all that is owed.")


def run(*arguments):
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, encoding="utf-8",
                          timeout=60)
    return done.returncode, done.stdout, done.stderr


def cents(value):
    return int((Decimal(value) * 100).to_integral_value(ROUND_HALF_UP))


def interest(balance, rate_percent):
    # Whole cents, halves away from zero; balances here are never negative.
    return int((Decimal(balance) * Decimal(rate_percent) / 100).to_integral_value(ROUND_HALF_UP))


def money(c):
    return f"{'-' if c < 0 else ''}{abs(c) // 100}.{abs(c) % 100:02d}"


def loan_rows(amount, periods, installment, rate):
    rows, balance = [], cents(amount)
    for period in range(1, periods + 1):
        i = interest(balance, rate)
        payment = cents(installment)
        if period == periods or payment >= balance + i:
            payment = balance + i
        principal = payment - i
        balance -= principal
        rows.append((period, payment, i, principal, balance))
        if balance == 0:
            break
    return rows


def csv(heading, rows):
    return heading + "\n" + "".join(",".join([str(r[0])] + [money(c) for c in r[1:]]) + "\n" for r in rows)


class Csv(unittest.TestCase):
    def test_loan(self):
        rows = loan_rows("10000", 12, "888.49", "1")
        # The last payment is the one adjusted: two cents less.
        self.assertEqual(rows[-1][1], 88847)
        self.assertEqual(run("schedule", *LOAN),
                         (0, csv("period,payment,interest,principal,balance", rows), ""))

    def test_kinds(self):
        cases = [
            # 100 now, 100 at the end of each period, 10 %: 100 -> 210 -> 331
            ("savings plan", ["--periods", "2", "--down-payment", "100", "--installment", "100", "--rate", "10"],
             "period,deposit,interest,balance\n1,100.00,10.00,210.00\n2,100.00,21.00,331.00\n"),
            # 1,000 at 10 %: 1,100 then 1,210
            ("single sum", ["--present-value", "1,000", "--periods", "2", "--rate", "10"],
             "period,interest,balance\n1,100.00,1100.00\n2,110.00,1210.00\n"),
            # 21 % for one period, then half a period: 1.21^0.5 - 1 = 10 %, 121.00 on 1,210
            ("single sum over a fractional term", ["--present-value", "1000", "--periods", "1.5", "--rate", "21"],
             "period,interest,balance\n1,210.00,1210.00\n2,121.00,1331.00\n"),
            # 300 at no interest in 3 payments of 100
            ("loan with a blank rate", ["--present-value", "300", "--periods", "3", "--installment", "100"],
             "period,payment,interest,principal,balance\n1,100.00,0.00,100.00,200.00\n"
             "2,100.00,0.00,100.00,100.00\n3,100.00,0.00,100.00,0.00\n"),
            # an installment above what is owed ends the schedule at once: 1,000 + 1 % = 1,010
            ("overpaying installment", ["--present-value", "1000", "--periods", "12", "--installment", "5000",
                                        "--rate", "1"],
             "period,payment,interest,principal,balance\n1,1010.00,10.00,1000.00,0.00\n"),
            ("decimal comma input, point output",
             ["--decimal-comma", "--present-value", "1.000,00", "--periods", "2", "--rate", "10"],
             "period,interest,balance\n1,100.00,1100.00\n2,110.00,1210.00\n"),
        ]
        for case, arguments, expected in cases:
            with self.subTest(case):
                self.assertEqual(run("schedule", *arguments), (0, expected, ""))

    def test_format_csv_is_the_default(self):
        self.assertEqual(run("schedule", "--format", "csv", *LOAN), run("schedule", *LOAN))

    def test_fractional_loan_term_ends_with_a_smaller_payment(self):
        # 1,000 at no interest in payments of 400 over 2.5 periods: 400, 400, 200.
        self.assertEqual(run("schedule", "--present-value", "1000", "--periods", "2.5", "--installment", "400"),
                         (0, "period,payment,interest,principal,balance\n1,400.00,0.00,400.00,600.00\n"
                             "2,400.00,0.00,400.00,200.00\n3,200.00,0.00,200.00,0.00\n", ""))

    def test_longest_schedule(self):
        # 100,000 periods of 1 at no interest.
        status, out, err = run("schedule", "--present-value", "100000", "--periods", "100000",
                               "--installment", "1", "--rate", "0")
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 100001)
        self.assertEqual(lines[1], "1,1.00,0.00,1.00,99999.00")
        self.assertEqual(lines[-1], "100000,1.00,0.00,1.00,0.00")


class Table(unittest.TestCase):
    def test_loan_table_has_rows_totals_and_cost(self):
        status, out, err = run("schedule", "--format", "table", *LOAN)
        self.assertEqual((status, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(lines[0].split(), ["Period", "Payment", "Interest", "Principal", "Balance"])
        rows = loan_rows("10000", 12, "888.49", "1")
        for line, row in zip(lines[1:13], rows):
            grouped = [f"{c // 100:,}.{c % 100:02d}" for c in row[1:]]
            self.assertEqual(line.split(), [str(row[0])] + grouped)
        # Every row line is as long as the heading: the columns align.
        self.assertEqual({len(line) for line in lines[:13]}, {len(lines[0])})
        total_paid = sum(r[1] for r in rows)
        total_interest = sum(r[2] for r in rows)
        figures = {" ".join(line.split()[:-1]): line.split()[-1] for line in lines[14:20]}
        self.assertEqual(figures, {
            "Down payment": "0.00", "Amount financed": "10,000.00", "Number of payments": "12",
            "Total of payments": f"{total_paid // 100:,}.{total_paid % 100:02d}",
            "Total interest": money(total_interest), "Total paid": f"{total_paid // 100:,}.{total_paid % 100:02d}"})
        # 1 % a month: 12 % nominal, 1.01^12 - 1 = 12.6825 % effective
        self.assertIn("Nominal yearly rate     12.000 %", out)
        self.assertIn("Effective yearly rate   12.683 %", out)
        self.assertIn("The last payment is adjusted to pay exactly what is owed.", out)

    def test_periods_per_year(self):
        cases = [("1", "1.000 %", "1.000 %"), ("4", "4.000 %", "4.060 %"), ("52", "52.000 %", "67.769 %"),
                 ("365", "365.000 %", "3,678.343 %")]
        for m, nominal, effective in cases:
            with self.subTest(m):
                status, out, err = run("schedule", "--format", "table", "--periods-per-year", m, *LOAN)
                self.assertEqual((status, err), (0, ""))
                self.assertRegex(out, rf"\nPeriods per year +{m}\n")
                self.assertRegex(out, rf"\nNominal yearly rate +{nominal}\n")
                self.assertRegex(out, rf"\nEffective yearly rate +{effective}\n")


class Problems(unittest.TestCase):
    def test_warning_keeps_the_rows(self):
        # 1 % of 10,000 is 100: an installment of 100 pays no debt.
        status, out, err = run("schedule", "--present-value", "10000", "--periods", "3",
                               "--installment", "100", "--rate", "1")
        self.assertEqual(status, 0)
        self.assertEqual(out, "period,payment,interest,principal,balance\n1,100.00,100.00,0.00,10000.00\n"
                              "2,100.00,100.00,0.00,10000.00\n3,10100.00,100.00,10000.00,0.00\n")
        self.assertEqual(err, BELOW_INTEREST + "\n")

    def test_no_schedule(self):
        cases = [
            ("blank periods", ["--present-value", "10000", "--installment", "100"],
             "A schedule needs the number of periods."),
            ("zero periods", ["--present-value", "10000", "--periods", "0", "--installment", "100"],
             "A schedule needs a number of periods above 0."),
            ("too many periods", ["--present-value", "10000", "--periods", "100001", "--installment", "1"],
             "A schedule lists at most 100,000 periods."),
            ("far too many periods", ["--present-value", "10000", "--periods", "1e300", "--installment", "1"],
             "A schedule lists at most 100,000 periods."),
            ("no amounts", ["--periods", "12", "--rate", "1"],
             "A schedule needs a present value (a loan or a single sum), an installment (a savings plan), or both."),
            ("letter", ["--present-value", "x", "--periods", "12"], "Invalid Character in a data field"),
            ("inf", ["--present-value", "inf", "--periods", "12"], "Invalid Character in a data field"),
            ("hex", ["--present-value", "0x10", "--periods", "12"], "Invalid Character in a data field"),
            ("overflow", ["--present-value", "1e400", "--periods", "12"], "Invalid Character in a data field"),
            ("future value not a number", ["--present-value", "100", "--periods", "1", "--future-value", "?"],
             "Invalid Character in a data field"),
        ]
        for case, arguments, message in cases:
            with self.subTest(case):
                self.assertEqual(run("schedule", *arguments), (1, "", message + "\n"))

    def test_usage_errors(self):
        cases = [
            ("periods per year not offered", ["--periods-per-year", "3"]),
            ("unknown format", ["--format", "xml"]),
            ("missing value", ["--periods"]),
            ("unknown option", ["--months", "12"]),
        ]
        for case, arguments in cases:
            with self.subTest(case):
                status, out, err = run("schedule", "--present-value", "100", *arguments)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(err.count("\n"), 1, err)
                self.assertTrue(err.startswith("tavrin-calc: "), err)

    def test_help(self):
        status, out, err = run("schedule", "--help")
        self.assertEqual((status, err), (0, ""))
        for word in ["--present-value", "--periods", "--down-payment", "--installment", "--rate",
                     "--future-value", "--periods-per-year", "--format", "--decimal-comma",
                     "period,payment,interest,principal,balance"]:
            self.assertIn(word, out)
        self.assertIn("schedule", run("--help")[1])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=1)
