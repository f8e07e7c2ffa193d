// The page's link is written by the core's ShareFragment (the window's Share
// writes its links with it, tests/session/ShareLink_test.cpp), through the
// engine: the set in x order and the method shown; the page's reader takes
// it back to the same set.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadBuiltEngine } from './harness.mjs';
import { readFragment } from '../page/link.mjs';

test('the engine writes the link of the set and method shown, and the reader takes it back', async () => {
  const CASES = [
    ['the start-up picture', null, 0, '#v=30,189;133,80;264,190;285,165;380,200&m=lagrange'],
    ['a set out of x order', '312,150\n50,100\n133,200\n', 1, '#v=50,100;133,200;312,150&m=neville'],
    ['Newton, shown as Neville', '200,145\n', 2, '#v=200,145&m=neville'],
  ];
  for (const [name, text, method, fragment] of CASES) {
    const engine = await loadBuiltEngine();
    engine.start(text);
    engine.selectMethod(method);
    assert.equal(engine.linkFragment(), fragment, name);
    const read = readFragment(fragment, engine.read);
    assert.equal(read.error, undefined, name);
    assert.equal(read.method, method === 0 ? 0 : 1, name);
    engine.take('link');
    assert.equal(engine.linkFragment(), fragment, `${name}, read back`);
  }
});
