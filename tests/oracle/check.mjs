// Checks the calculation engine against an independent oracle.
//
// For every profile of the six wanted quantities it draws seeded random data
// that fits the profile, lets the engine compute them (through tavrin-calc,
// given as the first argument) and recomputes them here: present value,
// future value, installment and number of periods with the spreadsheet
// functions PV, FV, PMT and NPER of formulajs, and the interest rate by a
// plain bisection on the equation of each profile. Results must agree to the
// shown digit (2 decimals for money, 3 for periods and rates); a value that
// lies on a rounding boundary within 1e-9 relative may round either way.
//
//   node check.mjs <tavrin-calc> [--seed N] [--cases N]
//
// formulajs works with signed cash flows (money paid out is negative, money
// received positive) and type 0 (payments at the end of each period), which
// is the engine's model: the down payment sits at time 0 with the present
// value, as part of it in a purchase and as the initial deposit in a savings
// plan.

import { spawnSync } from 'node:child_process';
import { FV, NPER, PMT, PV } from '@formulajs/formulajs';

const args = process.argv.slice(2);
if (args.length < 1) {
  console.error('usage: node check.mjs <tavrin-calc> [--seed N] [--cases N]');
  process.exit(2);
}
const driver = args[0];
const option = (name, fallback) => {
  const k = args.indexOf(name);
  return k >= 0 ? Number(args[k + 1]) : fallback;
};
const seed = option('--seed', 20261216);
const casesPerProfile = option('--cases', 300);

// --- seeded random data -----------------------------------------------------

function mulberry32(a) {
  return () => {
    a |= 0;
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = mulberry32(seed);
const uniform = (a, b) => a + (b - a) * random();
const integer = (a, b) => Math.floor(uniform(a, b + 1));
const chance = (p) => random() < p;
const pick = (list) => list[Math.floor(random() * list.length)];

// Digit grouping with commas, as a user may type it.
function grouped(text) {
  if (/e/i.test(text)) return text;
  const [whole, fraction] = text.split('.');
  const sign = whole.startsWith('-') ? '-' : '';
  const digits = whole.replace('-', '').replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  return sign + digits + (fraction === undefined ? '' : '.' + fraction);
}
const withCents = (x) => (chance(0.2) ? grouped(x.toFixed(2)) : x.toFixed(2));

// Amounts 1 .. 1e7, spread evenly over the orders of magnitude.
const amount = () => Math.pow(10, uniform(0, 7));
const amountText = () => withCents(amount());
// Periods 1 .. 600, mostly whole.
const periodsText = () => (chance(0.8) ? String(integer(1, 600)) : uniform(1, 600).toFixed(2));
// Rates in percent per period, -50 .. 100, sometimes none at all or so small
// that they count as none.
function rateText() {
  if (chance(0.15)) return pick(['', '0', '0.0005', '-0.0005', '0.001', '-0.001']);
  return uniform(-50, 100).toFixed(pick([0, 1, 2, 4]));
}
const blankOrZero = () => pick(['', '0', '0.00']);
const maybe = (p, make) => (chance(p) ? make() : '');

// --- the engine's reading of the fields -------------------------------------

const read = (text, blank) => (text === '' ? blank : Number(text.replaceAll(',', '')));

function inputsOf(fields) {
  const PVv = read(fields[0], 0);
  const n = read(fields[1], 1);
  const DP = read(fields[2], 0);
  const PMTv = read(fields[3], 0);
  const taxa = read(fields[4], 0);
  const FVv = read(fields[5], 0);
  const rate = taxa * 0.01; // the rate per period before the floor
  const floored = Math.abs(rate) < 0.00001 ? 0.00001 : rate;
  const compound = Math.abs(floored) > 0.00001;
  return { PV: PVv, n, DP, PMT: PMTv, FV: FVv, rate, i: floored, compound, effective: compound ? floored : 0 };
}

// --- rates by bisection -----------------------------------------------------

// The root of an increasing function on (lo, hi), halved down to adjacent
// doubles.
function bisect(g, lo, hi) {
  for (let k = 0; k < 64 && !(g(hi) > 0); ++k) hi *= 2;
  if (!(g(lo) < 0 && g(hi) > 0)) return NaN;
  for (let k = 0; k < 5000; ++k) {
    const mid = lo + (hi - lo) / 2;
    if (mid <= lo || mid >= hi) break;
    const value = g(mid);
    if (value === 0) return mid;
    if (value < 0) lo = mid;
    else hi = mid;
  }
  return lo + (hi - lo) / 2;
}
const justAboveMinus100 = -1 + 1e-12;

// (1 + r)^n - 1 and (1 + r)^n without losing digits near r = 0.
const growthMinusOne = (r, n) => Math.expm1(n * Math.log1p(r));

// Purchase: the installment that pays off PV - DP in n periods at rate r.
function purchaseRate({ PV, n, DP, PMT }) {
  const financed = PV - DP;
  const payment = (r) => (r === 0 ? financed / n : (financed * r) / -Math.expm1(-n * Math.log1p(r)));
  return bisect((r) => payment(r) - PMT, justAboveMinus100, 1);
}

// Savings plan: the deposit DP and n installments PMT grow to FV.
function savingsRate({ n, DP, PMT, FV }) {
  const saved = (r) => {
    if (r === 0) return DP + PMT * n;
    const deposit = DP === 0 ? 0 : DP * (growthMinusOne(r, n) + 1);
    return deposit + (PMT * growthMinusOne(r, n)) / r;
  };
  return bisect((r) => saved(r) - FV, justAboveMinus100, 1);
}

// Whether a rate fits a savings plan: formulajs's future value of the deposit
// and the installments at that rate is FV, to 1e-9 of the largest amount
// involved. A plan with a withdrawal may have two rates; the engine's must
// be one of them.
function savingsHolds({ n, DP, PMT, FV: FVv }, r) {
  if (!(r > -1)) return false;
  const deposit = DP * Math.pow(1 + r, n);
  const scale = Math.max(Math.abs(deposit), Math.abs(deposit - FV(r, n, -PMT, -DP)), FVv);
  return Math.abs(FV(r, n, -PMT, -DP) - FVv) <= 1e-9 * scale;
}

// Single sum: PV grows to FV in n periods.
function singleSumRate({ PV, n, FV }) {
  return bisect((r) => PV * Math.pow(1 + r, n) - FV, -1, 1);
}

// --- the profiles -----------------------------------------------------------

// Each profile draws the six field texts (present value, number of periods,
// down payment, installment, interest rate, future value) and gives the
// oracle's value, or the report the engine must make.
const profiles = [
  {
    name: '1a present value of a future amount',
    option: 1,
    fields: () => [maybe(0.2, amountText), pick([periodsText(), periodsText(), '', '0']), maybe(0.3, amountText), blankOrZero(), rateText(), amountText()],
    oracle: (v) => PV(v.effective, v.n, 0, -v.FV),
  },
  {
    name: '1b present value of installments',
    option: 1,
    fields: () => [maybe(0.2, amountText), periodsText(), maybe(0.5, amountText), amountText(), rateText(), blankOrZero()],
    oracle: (v) => v.DP + PV(v.effective, v.n, -v.PMT, 0),
  },
  {
    name: '2a periods of growth',
    option: 2,
    fields: () => [amountText(), maybe(0.5, periodsText), blankOrZero(), blankOrZero(), rateText(), amountText()],
    // No no-interest formula: a blank rate divides by ln(1.00001).
    oracle: (v) => NPER(v.i, 0, -v.PV, v.FV),
  },
  {
    name: '2b periods of amortization',
    option: 2,
    fields: () => {
      const PVv = amount();
      const DP = chance(0.5) ? 0 : PVv * uniform(0, chance(0.9) ? 0.9 : 1.5);
      const rateTextValue = rateText();
      const i = inputsOf(['', '', '', '', rateTextValue, '']).i;
      // An installment around the one that pays off in 1 .. 600 periods,
      // sometimes too small to pay off at all.
      const nTrue = integer(1, 600);
      const financed = Math.max(PVv - DP, 1);
      const fair = i === 0 ? financed / nTrue : (financed * i) / -Math.expm1(-nTrue * Math.log1p(i));
      const PMTv = Math.max(fair * uniform(0.8, 1.5), 0.01);
      return [withCents(PVv), maybe(0.5, periodsText), DP === 0 ? blankOrZero() : withCents(DP), withCents(PMTv), rateTextValue, blankOrZero()];
    },
    oracle: (v) => {
      const X = v.PMT / (v.PV - v.DP);
      if (X <= v.i) return { report: 'ImpossibleAmortization' };
      return v.compound ? NPER(v.i, v.PMT, -(v.PV - v.DP), 0) : (v.PV - v.DP) / v.PMT;
    },
  },
  {
    name: '2c periods of accumulation',
    option: 2,
    fields: () => [blankOrZero(), maybe(0.5, periodsText), maybe(0.5, amountText), amountText(), rateText(), amountText()],
    oracle: (v) => (v.compound ? NPER(v.i, -v.PMT, -v.DP, v.FV) : (v.FV - v.DP) / v.PMT),
  },
  {
    name: '3a down payment of a purchase',
    option: 3,
    fields: () => [amountText(), pick([periodsText(), periodsText(), '', '0']), maybe(0.2, amountText), amountText(), rateText(), maybe(0.3, amountText)],
    oracle: (v) => v.PV - PV(v.effective, v.n, -v.PMT, 0),
  },
  {
    name: '3b initial deposit of a savings plan',
    option: 3,
    fields: () => [blankOrZero(), pick([periodsText(), periodsText(), '']), maybe(0.2, amountText), amountText(), rateText(), amountText()],
    oracle: (v) => PV(v.effective, v.n, v.PMT, -v.FV),
  },
  {
    name: '4a installment of a purchase',
    option: 4,
    fields: () => [amountText(), maybe(0.9, periodsText), maybe(0.5, amountText), maybe(0.2, amountText), rateText(), blankOrZero()],
    oracle: (v) => (v.compound ? PMT(v.i, v.n, -(v.PV - v.DP), 0) : (v.PV - v.DP) / v.n),
  },
  {
    name: '4b installment of a savings plan',
    option: 4,
    fields: () => [blankOrZero(), maybe(0.9, periodsText), maybe(0.5, amountText), maybe(0.2, amountText), rateText(), amountText()],
    oracle: (v) => -PMT(v.effective, v.n, -v.DP, v.FV),
  },
  {
    name: '5a rate of a purchase',
    option: 5,
    fields: () => {
      for (;;) {
        const PVv = amount();
        // A down payment of either sign: a negative one adds to the amount financed.
        const DP = chance(0.5) ? 0 : PVv * uniform(chance(0.3) ? -1 : 0, 0.9);
        const n = maybe(0.9, periodsText);
        const nv = read(n, 1);
        const r = uniform(-0.5, 1);
        const PMTv = ((PVv - DP) * r) / -Math.expm1(-nv * Math.log1p(r));
        if (!(PMTv >= 0.01)) continue;
        return [withCents(PVv), n, DP === 0 ? blankOrZero() : withCents(DP), withCents(PMTv), maybe(0.3, rateText), blankOrZero()];
      }
    },
    oracle: (v) => 100 * purchaseRate(v),
  },
  {
    name: '5b rate of a savings plan',
    option: 5,
    fields: () => {
      for (;;) {
        const n = periodsText();
        const nv = read(n, 1);
        // A negative deposit (a withdrawal now) makes the accumulated sum
        // rise and fall again with the rate, so that two rates may fit.
        const DP = chance(0.5) ? 0 : chance(0.3) ? -amount() : amount();
        const PMTv = amount();
        const r = uniform(-0.5, 1);
        const FVv = DP * (growthMinusOne(r, nv) + 1) + (PMTv * growthMinusOne(r, nv)) / r;
        // The equation has a root above -100 % only when FV exceeds one
        // installment.
        if (!(FVv > PMTv + 0.01) || !Number.isFinite(FVv)) continue;
        const fvText = FVv >= 1e21 ? FVv.toPrecision(17) : withCents(FVv);
        return [blankOrZero(), n, DP === 0 ? blankOrZero() : withCents(DP), withCents(PMTv), maybe(0.3, rateText), fvText];
      }
    },
    oracle: (v) => (v.DP < 0 ? { satisfies: (percent) => savingsHolds(v, percent / 100) } : 100 * savingsRate(v)),
  },
  {
    name: '5c rate of a single sum',
    option: 5,
    fields: () => [amountText(), periodsText(), blankOrZero(), blankOrZero(), maybe(0.3, rateText), amountText()],
    oracle: (v) => 100 * singleSumRate(v),
  },
  {
    name: '6a future value of a single sum',
    option: 6,
    fields: () => [amountText(), pick([periodsText(), periodsText(), '', '0']), blankOrZero(), blankOrZero(), rateText(), maybe(0.2, amountText)],
    // The growth factor keeps the rate before the floor: no no-interest branch.
    oracle: (v) => FV(v.rate, v.n, 0, -v.PV),
  },
  {
    name: '6b future value of a savings plan',
    option: 6,
    fields: () => [blankOrZero(), pick([periodsText(), periodsText(), '', '0']), maybe(0.5, amountText), amountText(), rateText(), maybe(0.2, amountText)],
    oracle: (v) => FV(v.effective, v.n, -v.PMT, -v.DP),
  },
];

// The worked values of the calculator's documentation: they check the
// oracle's own conventions before it judges the engine.
const worked = [
  [4, ['10000', '12', '', '', '1', ''], '888.49'],
  [4, ['10000', '12', '2000', '', '1', ''], '710.79'],
  [4, ['10000', '12', '2000', '', '', ''], '666.67'],
  [4, ['', '12', '1000', '', '1', '10000'], '699.64'],
  [4, ['', '12', '1000', '', '', '10000'], '750.00'],
  [6, ['10000', '12', '', '', '1', ''], '11,268.25'],
  [6, ['', '12', '1000', '500', '1', ''], '7,468.08'],
  [6, ['', '12', '1000', '500', '', ''], '7,000.00'],
  [1, ['', '12', '', '100', '1', ''], '1,125.51'],
  [1, ['', '12', '200', '100', '1', ''], '1,325.51'],
  [1, ['', '12', '', '100', '', ''], '1,200.00'],
  [1, ['', '12', '', '', '1', '1000'], '887.45'],
  [1, ['', '', '', '', '1', '1000'], '990.10'],
  [1, ['', '', '', '100', '1', ''], '99.01'],
  [3, ['1500', '12', '', '100', '1', ''], '374.49'],
  [3, ['1000', '12', '', '100', '1', ''], '-125.51'],
  [3, ['', '12', '', '100', '1', '2000'], '649.39'],
  [3, ['', '12', '', '100', '', '2000'], '800.00'],
  [2, ['1000', '', '', '', '1', '2000'], '69.661'],
  [2, ['1000', '', '', '', '', '2000'], '69,315.065'],
  [2, ['1000', '', '', '100', '1', ''], '10.589'],
  [2, ['1000', '', '200', '100', '1', ''], '8.380'],
  [2, ['1000', '', '', '100', '', ''], '10.000'],
  [2, ['1000', '', '', '10.01', '1', ''], '694.324'],
  [2, ['', '', '', '100', '1', '2000'], '18.323'],
  [2, ['', '', '500', '100', '1', '2000'], '13.420'],
  [2, ['', '', '3000', '100', '1', '2000'], '-8.044'],
  [2, ['1000', '', '', '10', '1', ''], { report: 'ImpossibleAmortization' }],
  [2, ['1000', '', '', '0.005', '', ''], { report: 'ImpossibleAmortization' }],
  [5, ['10000', '12', '', '1000', '', ''], '2.923'],
  [5, ['10000', '12', '2000', '1000', '', ''], '6.865'],
  [5, ['10000', '12', '', '800', '', ''], '-0.623'],
  [5, ['1000', '1', '', '1100', '', ''], '10.000'],
  [5, ['1000', '', '', '5000', '', ''], '400.000'],
  [5, ['', '12', '', '1000', '', '15000'], '3.970'],
  [5, ['', '12', '500', '1000', '', '15000'], '3.107'],
  [5, ['', '12', '', '1000', '', '11000'], '-1.597'],
  [5, ['10000', '12', '', '', '', '20000'], '5.946'],
];

// --- comparing --------------------------------------------------------------

const decimalsOf = (optionValue) => (optionValue === 2 || optionValue === 5 ? 3 : 2);

// The oracle's value as the engine's pattern would show it (comma grouping,
// point decimals, halves away from zero), for messages.
function shown(value, decimals) {
  const scaled = Math.round(Math.abs(value) * 10 ** decimals);
  const text = grouped((scaled / 10 ** decimals).toFixed(decimals));
  return value < 0 && scaled !== 0 ? '-' + text : text;
}

// Agreement to the shown digit: the engine's text may differ from the
// oracle's value by half a unit of its last digit, and by 1e-9 of the value
// more where the oracle's value lies on the boundary between two texts.
function agrees(engineText, oracleValue, decimals) {
  const engineShown = Number(engineText.replaceAll(',', ''));
  const half = 0.5 * 10 ** -decimals;
  return Math.abs(engineShown - oracleValue) <= half * (1 + 1e-12) + 1e-9 * Math.abs(oracleValue);
}

function expectationOf(profile, fields) {
  const v = inputsOf(fields);
  const result = profile.oracle(v);
  if (typeof result === 'object') return result; // a report, or a test the result must pass
  if (!Number.isFinite(result)) return { report: 'InvalidInput' };
  return { value: result };
}

// The engine's answer to each case, from `tavrin-calc solve --raw`.
const quantityNames = ['present-value', 'periods', 'down-payment', 'installment', 'rate', 'future-value'];
// All the cases in one run of `tavrin-calc solve --batch`: a line in, a
// --raw line out, each.
function runDriver(cases) {
  const input = cases.map((c) => [quantityNames[c.option - 1], ...c.fields].join('\t')).join('\n') + '\n';
  const run = spawnSync(driver, ['solve', '--batch'], { input, encoding: 'utf8', timeout: 300000, maxBuffer: 1 << 28 });
  if (run.error || run.status !== 0) {
    console.error(`tavrin-calc failed: ${run.error ?? `status ${run.status} ${run.stderr}`}`);
    process.exit(2);
  }
  const lines = run.stdout.split('\n').filter((l) => l !== '');
  if (lines.length !== cases.length) {
    console.error(`tavrin-calc answered ${lines.length} of ${cases.length} cases`);
    process.exit(2);
  }
  return lines.map((line) => {
    const [kind, ...rest] = line.split('\t');
    return kind === 'result'
      ? { text: rest[0], value: Number(rest[1]), steps: Number(rest[2]) }
      : { report: rest[0] };
  });
}

function judge(engine, expected, decimals) {
  if (expected.satisfies !== undefined) {
    if (engine.report !== undefined) return 'expected a rate: the data were made from one';
    return expected.satisfies(engine.value) ? null : 'the rate does not fit the data';
  }
  if (expected.report !== undefined)
    return engine.report === expected.report ? null : `expected the report ${expected.report}`;
  if (engine.report !== undefined) return `expected ${shown(expected.value, decimals)} (${expected.value})`;
  return agrees(engine.text, expected.value, decimals)
    ? null
    : `expected ${shown(expected.value, decimals)} (${expected.value})`;
}

const describe = (c) => `ValOption ${c.option} fields ${JSON.stringify(c.fields)}`;
const engineSays = (e) => (e.report !== undefined ? `report ${e.report}` : `${e.text} (${e.value}, ${e.steps} steps)`);

let failures = 0;
const fail = (message) => {
  if (failures < 30) console.log(`FAIL ${message}`);
  ++failures;
};

// First the oracle against the worked values, then engine and oracle on
// the same worked values and on the random cases.
const profileOf = (optionValue, fields) =>
  profiles.find((p) => {
    if (p.option !== optionValue) return false;
    const given = inputsOf(fields);
    switch (p.name.slice(0, 2)) {
      case '1a': return given.PMT === 0 && given.FV > 0;
      case '1b': return given.FV === 0 && given.PMT > 0 && given.n > 0;
      case '2a': return given.PMT === 0 && given.DP === 0 && given.FV > 0 && given.PV > 0;
      case '2b': return given.PMT > 0 && given.PV > 0 && given.FV === 0;
      case '2c': return given.PMT > 0 && given.FV > 0 && given.PV === 0;
      case '3a': return given.PV > 0 && given.PMT > 0;
      case '3b': return given.FV > 0 && given.PV === 0 && given.PMT > 0;
      case '4a': return given.PV > 0 && given.n > 0 && given.FV === 0;
      case '4b': return given.PV === 0 && given.n > 0 && given.FV > 0;
      case '5a': return given.PV > 0 && given.FV === 0 && given.PMT > 0;
      case '5b': return given.PV === 0 && given.FV > 0 && given.n > 0 && given.PMT > 0;
      case '5c': return given.PV > 0 && given.FV > 0 && given.n > 0 && given.PMT === 0 && given.DP === 0;
      case '6a': return given.PV > 0 && given.DP === 0 && given.PMT === 0;
      case '6b': return given.PV === 0 && given.PMT > 0;
      default: return false;
    }
  });

const cases = [];
for (const [optionValue, fields, text] of worked) {
  const profile = profileOf(optionValue, fields);
  if (!profile) {
    fail(`worked value with no profile: ${describe({ option: optionValue, fields })}`);
    continue;
  }
  const expected = expectationOf(profile, fields);
  const decimals = decimalsOf(optionValue);
  const oracleOk =
    typeof text === 'object'
      ? expected.report === text.report
      : expected.value !== undefined && shown(expected.value, decimals) === text;
  if (!oracleOk)
    fail(`the oracle misses a worked value: ${describe({ option: optionValue, fields })} gives ${JSON.stringify(expected)}, documented ${JSON.stringify(text)}`);
  cases.push({ option: optionValue, fields, profile, expected, worked: true });
}
for (const profile of profiles) {
  let drawn = 0;
  while (drawn < casesPerProfile) {
    const fields = profile.fields();
    // The data must select this very profile; a draw that does not (an
    // amount that rounded to zero, say) is drawn again.
    if (profileOf(profile.option, fields) !== profile) continue;
    cases.push({ option: profile.option, fields, profile, expected: expectationOf(profile, fields) });
    ++drawn;
  }
}

const answers = runDriver(cases);
const stats = new Map();
cases.forEach((c, k) => {
  const engine = answers[k];
  const decimals = decimalsOf(c.option);
  const problem = judge(engine, c.expected, decimals);
  const s = stats.get(c.profile.name) ?? { cases: 0, failed: 0, results: 0, reports: 0, maxSteps: 0 };
  ++s.cases;
  if (engine.report !== undefined) ++s.reports;
  else ++s.results;
  if (engine.steps > s.maxSteps) s.maxSteps = engine.steps;
  if (problem) {
    ++s.failed;
    fail(`${c.profile.name}: ${describe(c)}: engine ${engineSays(engine)}, ${problem}`);
  }
  stats.set(c.profile.name, s);
});

console.log(`seed ${seed}, ${casesPerProfile} random cases per profile, ${worked.length} worked values`);
for (const [name, s] of stats)
  console.log(
    `${name.padEnd(40)} ${String(s.cases).padStart(5)} cases  ${String(s.results).padStart(5)} results  ${String(s.reports).padStart(4)} reports  ${s.failed} disagree` +
      (s.maxSteps ? `  (at most ${s.maxSteps} search steps)` : ''),
  );
if (failures > 0) {
  console.log(`${failures} disagreements (seed ${seed}; rerun with --seed ${seed})`);
  process.exit(1);
}
console.log('engine and oracle agree');
