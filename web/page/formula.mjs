// The exact formula of the interpolating polynomial, in the page: the
// coefficients as reduced fractions of BigInts, each written exactly and to
// 17 significant digits, and the whole in its written form. The texts are
// the program's own (its formula listing and its comment form), character
// for character.

const SIGNIFICANT_DIGITS = 17;
export const FORMULA_COMMENT_WIDTH = 80;

function gcd(a, b) {
  a = a < 0n ? -a : a;
  b = b < 0n ? -b : b;
  while (b !== 0n) [a, b] = [b, a % b];
  return a;
}

// A rational p/q with q > 0, in lowest terms.
export function rational(num, den = 1n) {
  if (den === 0n) throw new RangeError('division by zero');
  if (den < 0n) {
    num = -num;
    den = -den;
  }
  const g = gcd(num, den);
  return g > 1n ? { num: num / g, den: den / g } : { num, den };
}

const sub = (a, b) => rational(a.num * b.den - b.num * a.den, a.den * b.den);
const mul = (a, b) => rational(a.num * b.num, a.den * b.den);
const div = (a, b) => rational(a.num * b.den, a.den * b.num);
const abs = (a) => (a.num < 0n ? { num: -a.num, den: a.den } : a);
const sign = (a) => (a.num > 0n ? 1 : a.num < 0n ? -1 : 0);

// Coefficients c_0 ... c_(n-1) of the polynomial through the vertices
// (abscissae distinct), by divided differences expanded into powers of x.
export function interpolatingCoefficients(vertices) {
  const n = vertices.length;
  const d = vertices.map((v) => rational(BigInt(v.y)));
  for (let j = 1; j < n; ++j)
    for (let i = n - 1; i >= j; --i)
      d[i] = div(sub(d[i], d[i - 1]), rational(BigInt(vertices[i].x - vertices[i - j].x)));
  const c = Array.from({ length: n }, () => rational(0n));
  for (let k = n - 1; k >= 0; --k) {
    const xk = rational(BigInt(vertices[k].x));
    for (let p = n - 1 - k; p > 0; --p) c[p] = sub(c[p - 1], mul(xk, c[p]));
    c[0] = sub(d[k], mul(xk, c[0]));
  }
  return c;
}

// "p/q" in lowest terms with the sign on p, or "p" for an integer.
export function exactText(value) {
  return value.den === 1n ? `${value.num}` : `${value.num}/${value.den}`;
}

const powerOfTen = (e) => 10n ** BigInt(e);

// |value| * 10^shift compared with 1 ... : scaled as a fraction.
function scaled(m, shift) {
  return shift >= 0 ? rational(m.num * powerOfTen(shift), m.den) : rational(m.num, m.den * powerOfTen(-shift));
}

const lessThan = (a, intValue) => a.num < intValue * a.den;

function roundHalfEven(v) {
  const q = v.num / v.den; // non-negative: truncation is the floor
  const r = v.num - q * v.den;
  const twice = 2n * r;
  return twice > v.den || (twice === v.den && q % 2n === 1n) ? q + 1n : q;
}

const withoutTrailingZeros = (digits) => digits.replace(/0+$/, '');

// The value rounded to 17 significant digits, ties to even, in the form of
// printf's "%.17g", from the exact value.
export function decimalText(value) {
  if (sign(value) === 0) return '0';
  const m = abs(value);
  let exponent = m.num.toString().length - m.den.toString().length;
  while (!lessThan(scaled(m, -exponent), 10n)) ++exponent;
  while (lessThan(scaled(m, -exponent), 1n)) --exponent;
  let digits = roundHalfEven(scaled(m, SIGNIFICANT_DIGITS - 1 - exponent));
  if (digits === powerOfTen(SIGNIFICANT_DIGITS)) {
    digits /= 10n;
    ++exponent;
  }
  const all = digits.toString();
  let text = sign(value) < 0 ? '-' : '';
  if (exponent < -4 || exponent >= SIGNIFICANT_DIGITS) {
    const fraction = withoutTrailingZeros(all.slice(1));
    text += all[0] + (fraction ? `.${fraction}` : '');
    const shown = Math.abs(exponent);
    text += (exponent < 0 ? 'e-' : 'e+') + (shown < 10 ? '0' : '') + shown;
  } else if (exponent >= 0) {
    const fraction = withoutTrailingZeros(all.slice(exponent + 1));
    text += all.slice(0, exponent + 1) + (fraction ? `.${fraction}` : '');
  } else {
    text += `0.${'0'.repeat(-exponent - 1)}${withoutTrailingZeros(all)}`;
  }
  return text;
}

const powerOfX = (p) => (p === 0 ? '' : p === 1 ? 'x' : `x^${p}`);

function termBody(magnitude, power) {
  let body = power > 0 && magnitude.num === 1n ? '' : `${magnitude.num}`;
  body += powerOfX(power);
  if (magnitude.den !== 1n) body += `/${magnitude.den}`;
  return body;
}

function writtenForm(coefficients) {
  let sum = '';
  for (let k = coefficients.length - 1; k >= 0; --k) {
    const c = coefficients[k];
    if (sign(c) === 0) continue;
    if (sum) sum += sign(c) < 0 ? ' - ' : ' + ';
    else if (sign(c) < 0) sum += '-';
    sum += termBody(abs(c), k);
  }
  return `p(x) = ${sum || '0'}`;
}

// { terms: [{ power, exact, decimal }] from the highest power, written }.
export function exactFormula(vertices) {
  const coefficients = interpolatingCoefficients(vertices);
  const terms = [];
  for (let k = coefficients.length - 1; k >= 0; --k)
    terms.push({ power: k, exact: exactText(coefficients[k]), decimal: decimalText(coefficients[k]) });
  return { terms, written: writtenForm(coefficients) };
}

const termLine = (t) => `x^${t.power}\t${t.exact}\t${t.decimal}\n`;

// One line per power, highest first, then the written form.
export function formulaListing(formula) {
  return formula.terms.map(termLine).join('') + formula.written + '\n';
}

// The listing as comment lines of a vertex text, the written form broken
// between its terms into lines of at most FORMULA_COMMENT_WIDTH bytes.
export function formulaComment(formula) {
  let comment = formula.terms.map((t) => `# ${termLine(t)}`).join('');
  const written = formula.written;
  let line = '# ';
  let at = 0;
  let first = true;
  while (at < written.length) {
    let end;
    if (first) end = written.indexOf(' ', written.indexOf('= ') + 2);
    else {
      end = written.indexOf(' ', at);
      if (end !== -1) end = written.indexOf(' ', end + 1);
    }
    if (end === -1) end = written.length;
    const piece = written.slice(at, end);
    if (!first && line.length + 1 + piece.length > FORMULA_COMMENT_WIDTH) {
      comment += line + '\n';
      line = '#     ' + piece;
    } else {
      line += (first ? '' : ' ') + piece;
    }
    first = false;
    at = end + 1;
  }
  return comment + line + '\n';
}
