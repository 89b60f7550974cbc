#!/usr/bin/env bash
# tavrin-calc schedule of 100,000 periods against awk printing as many CSV
# lines of the same shape: the command line should take at most twice
# awk's time. Prints the median wall time of each over a few runs.
#
#   bench/schedule_cli_vs_awk.sh PATH-OF-tavrin-calc [RUNS]
set -euo pipefail

program="$1"
runs="${2:-9}"

median_ms() {
    # Runs "$@" $runs times with its output thrown away; prints the median in ms.
    local times=()
    for ((i = 0; i < runs; i++)); do
        local start end
        start=$(date +%s%N)
        "$@" > /dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.1f", t[int((NR + 1) / 2)] / 1000 }'
}

schedule() {
    "$program" schedule --present-value 10000000 --periods 100000 --installment 100.5 --rate 0.001
}

# The same number of lines, each with a whole number and four amounts with
# two decimals, as the loan's CSV has.
awk_lines() {
    awk 'BEGIN {
        print "period,payment,interest,principal,balance"
        balance = 10000000
        for (i = 1; i <= 100000; i++) {
            interest = balance * 0.00001
            principal = 100.5 - interest
            balance -= principal
            printf "%d,%.2f,%.2f,%.2f,%.2f\n", i, 100.5, interest, principal, balance
        }
    }'
}

lines=$(schedule | wc -l)
[[ $lines -eq 100001 ]] || { echo "unexpected output: $lines lines" >&2; exit 1; }

tavrin=$(median_ms schedule)
reference=$(median_ms awk_lines)
echo "tavrin-calc schedule, 100,000 periods: ${tavrin} ms"
echo "awk, 100,001 CSV lines:                ${reference} ms"
awk -v a="$tavrin" -v b="$reference" 'BEGIN { printf "ratio: %.2f (at most 2 is the aim)\n", a / b }'
