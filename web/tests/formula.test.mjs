// The page's exact formula is the desktop's: the same listing as
// kurvano-render --formula, character for character, over sets that reach
// every branch of the decimal form and of the written form.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { exactFormula, formulaComment, formulaListing } from '../page/formula.mjs';
import { renderedFormula } from './harness.mjs';

const sets = {
  'one vertex': [[200, 150]],
  'a level line (zero coefficient of x)': [[50, 100], [300, 100]],
  'an integer slope': [[10, 10], [20, 30]],
  'three vertices': [[50, 100], [133, 200], [312, 150]],
  'small coefficients in exponent form': [[10, 280], [60, 10], [110, 280], [160, 10], [210, 280], [260, 10], [310, 280], [360, 10], [380, 200], [400, 11]],
  'the start-up set': [[30, 189], [133, 80], [264, 190], [285, 165], [380, 200]],
  'close abscissae, large coefficients': [[100, 10], [109, 280], [118, 10], [127, 280]],
};

test('the formula listing equals kurvano-render --formula', async (t) => {
  for (const [name, pairs] of Object.entries(sets)) {
    await t.test(name, () => {
      const vertices = pairs.map(([x, y]) => ({ x, y }));
      assert.equal(formulaListing(exactFormula(vertices)), renderedFormula(vertices));
    });
  }
});

test('the comment form keeps the listing and breaks the written form between terms', () => {
  const vertices = sets['small coefficients in exponent form'].map(([x, y]) => ({ x, y }));
  const formula = exactFormula(vertices);
  const lines = formulaComment(formula).trimEnd().split('\n');
  const listing = formulaListing(formula).trimEnd().split('\n');
  assert.deepEqual(lines.slice(0, formula.terms.length), listing.slice(0, -1).map((l) => `# ${l}`));
  const written = lines.slice(formula.terms.length);
  assert.ok(written.length > 1, 'a long written form takes several lines');
  for (const line of written) assert.ok(line.length <= 80, `line longer than 80: ${line}`);
  const rejoined = written.map((l, i) => (i === 0 ? l.slice(2) : l.slice(6))).join(' ');
  assert.equal(rejoined, formula.written);
});
