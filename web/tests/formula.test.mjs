// The page's exact formula is the desktop's: the engine's export, loaded as
// the page loads it, gives the same listing as kurvano-render --formula,
// character for character, over sets that reach every branch of the decimal
// form and of the written form, and always for the set the page's session
// holds now; its comment form is that listing as comment lines.

import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { loadBuiltEngine, renderedFormula, vertexTextOf } from './harness.mjs';

const sets = {
  'one vertex': [[200, 150]],
  'a level line (zero coefficient of x)': [[50, 100], [300, 100]],
  'an integer slope': [[10, 10], [20, 30]],
  'three vertices': [[50, 100], [133, 200], [312, 150]],
  'small coefficients in exponent form': [[10, 280], [60, 10], [110, 280], [160, 10], [210, 280], [260, 10], [310, 280], [360, 10], [380, 200], [400, 11]],
  'the start-up set': [[30, 189], [133, 80], [264, 190], [285, 165], [380, 200]],
  'close abscissae, large coefficients': [[100, 10], [109, 280], [118, 10], [127, 280]],
};
const verticesOf = (name) => sets[name].map(([x, y]) => ({ x, y }));

let engine;
before(async () => {
  engine = await loadBuiltEngine();
});

// The session starts with the vertices (a refused set would start it with
// the start-up set instead: the vertex list says which it holds).
function startWith(vertices) {
  engine.start(vertexTextOf(vertices));
  const held = engine.vertexText().split('\n').filter((line) => line && !line.startsWith('#'));
  assert.deepEqual(held, vertices.map((v) => `${v.x},${v.y}`));
}

test('the formula listing equals kurvano-render --formula', async (t) => {
  for (const name of Object.keys(sets)) {
    await t.test(name, () => {
      startWith(verticesOf(name));
      assert.equal(engine.formula('listing'), renderedFormula(verticesOf(name)));
    });
  }
});

test('the formula is that of the set as it is now: after a paste, and after its undo', () => {
  const first = verticesOf('three vertices');
  const pasted = verticesOf('close abscissae, large coefficients');
  startWith(first);
  assert.equal(engine.read(new TextEncoder().encode(vertexTextOf(pasted))), '');
  engine.take('paste');
  assert.equal(engine.formula('listing'), renderedFormula(pasted));
  assert.equal(engine.undo(), true);
  assert.equal(engine.formula('listing'), renderedFormula(first));
});

test('the comment form keeps the listing and breaks the written form between terms', () => {
  startWith(verticesOf('small coefficients in exponent form'));
  const listing = engine.formula('listing').trimEnd().split('\n');
  const comment = engine.formula('comment');
  assert.ok(comment.endsWith('\n'));
  const lines = comment.trimEnd().split('\n');
  const terms = listing.length - 1;
  assert.deepEqual(lines.slice(0, terms), listing.slice(0, terms).map((l) => `# ${l}`));
  const written = lines.slice(terms);
  assert.ok(written.length > 1, 'a long written form takes several lines');
  for (const line of written) assert.ok(line.length <= 80, `line longer than 80: ${line}`);
  assert.ok(written[0].startsWith('# p(x) = '), written[0]);
  for (const line of written.slice(1)) assert.match(line, /^# {5}[+-] /);
  const rejoined = written.map((l, i) => (i === 0 ? l.slice(2) : l.slice(6))).join(' ');
  assert.equal(rejoined, listing[terms]);
});
