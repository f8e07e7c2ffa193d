// The page embedded in another page of another origin (a host on a second
// loopback port): the host sets a set and reads it back, hears "changed"
// after a drag in the frame, and "error" for a refused command, which
// changes nothing; messages of another shape and from an origin the page
// does not allow are ignored.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch, RECOVERY_KEY, renderedFormula, root, serve, START_SET } from './harness.mjs';

// The host: it embeds the page and keeps every message it hears.
const HOST = `<!doctype html><meta charset="utf-8"><body style="margin:0">
<iframe id="applet" style="border:0;width:820px;height:700px"></iframe>
<script>
  window.received = [];
  const frame = document.getElementById('applet');
  frame.src = decodeURIComponent(location.hash.slice(1));
  window.addEventListener('message', (event) => {
    if (event.source === frame.contentWindow) received.push(event.data);
  });
  window.send = (message) => frame.contentWindow.postMessage(message, '*');
</script>`;

let page;
let host;
let stranger;
let browser;
let hostFolder;
before(async () => {
  hostFolder = mkdtempSync(join(tmpdir(), 'kurvano-host-page-'));
  writeFileSync(join(hostFolder, 'index.html'), HOST);
  page = await serve();
  host = await serve({ dir: hostFolder });
  stranger = await serve({ dir: hostFolder });
  browser = await launch();
});
after(async () => {
  await browser?.close();
  for (const server of [page, host, stranger]) server?.close();
  if (hostFolder) rmSync(hostFolder, { recursive: true, force: true });
});

const originOf = (url) => new URL(url).origin;

// The host page with the embedded page (query: its ?embed... part), once the
// page said it is ready; warnings: what the page wrote on the console.
async function openHost(hostServer, query) {
  const tab = await browser.context.newPage();
  await tab.setViewportSize({ width: 900, height: 760 });
  const warnings = [];
  const errors = [];
  tab.on('console', (message) => message.type() === 'warning' && warnings.push(message.text()));
  tab.on('pageerror', (error) => errors.push(error));
  await tab.goto(`${hostServer.url}#${encodeURIComponent(`${page.url}index.html${query}`)}`);
  const frame = tab.frameLocator('#applet');
  await frame.locator('html[data-ready="true"]').waitFor();
  return { tab, frame, warnings, errors };
}

const received = (tab) => tab.evaluate(() => window.received);
// Sends a message and waits for the next message that answers its id.
async function ask(tab, message) {
  const seen = (await received(tab)).length;
  await tab.evaluate((m) => window.send(m), message);
  await tab.waitForFunction(([n, id]) => window.received.slice(n).some((m) => m.id === id), [seen, message.id]);
  return (await received(tab)).slice(seen).find((m) => m.id === message.id);
}

const ARCH = [{ x: 50, y: 100 }, { x: 133, y: 200 }, { x: 312, y: 150 }];
let nextId = 1;
const command = (name, fields = {}) => ({ kurvano: 1, command: name, id: nextId++, ...fields });

describe('embedded in another page', () => {
  test('says it is ready, fills its frame with the plot at whole device pixels, and reports its height', async () => {
    const { tab, frame, errors } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    await tab.waitForFunction(() => window.received.some((m) => m.event === 'ready'));
    const ready = (await received(tab)).find((m) => m.event === 'ready');
    assert.deepEqual(ready, { kurvano: 1, event: 'ready', version: 1, vertices: START_SET, method: 'lagrange' });
    // 820 CSS pixels of frame at a device pixel ratio of 1: two pixels a plot pixel.
    const plot = await frame.locator('#plot').boundingBox();
    assert.deepEqual([plot.width, plot.height], [820, 580]);
    for (const id of ['draw', 'help', 'file-bar', 'methods'])
      assert.equal(await frame.locator(`#${id}`).isVisible(), false, `${id} is hidden`);
    await tab.waitForFunction(() => window.received.some((m) => m.subject === 'lti.frameResize'));
    const heights = (await received(tab)).filter((m) => m.event === 'resize' || m.subject === 'lti.frameResize');
    assert.ok(heights.every((m) => m.height === 580), JSON.stringify(heights));
    assert.deepEqual(errors, []);
    await tab.close();
  });

  test('the demo task in docs/ is solved by a drag through its point', async () => {
    const docs = await serve({ dir: join(root, 'docs') });
    try {
      const tab = await browser.context.newPage();
      await tab.setViewportSize({ width: 900, height: 900 });
      await tab.goto(`${docs.url}embed-demo.html?page=${encodeURIComponent(`${page.url}index.html`)}`);
      await tab.locator('#verdict', { hasText: 'Not yet: p(200) = 160, not 100.' }).waitFor();
      const frame = tab.frameLocator('#applet');
      const box = await frame.locator('#plot').boundingBox();
      const at = (x, y) => [box.x + ((x + 0.5) * box.width) / 410, box.y + ((y + 0.5) * box.height) / 290];
      await tab.mouse.move(...at(200, 160));
      await tab.mouse.down();
      await tab.mouse.move(...at(200, 130));
      await tab.mouse.move(...at(200, 100));
      await tab.mouse.up();
      await tab.locator('#verdict', { hasText: 'Solved: p(200) = 100.' }).waitFor();
      assert.match(await tab.locator('#formula').textContent(), /^x\^2\t/);
      await tab.close();
    } finally {
      docs.close();
    }
  });

  test('?embed=method shows the method alone beside the plot', async () => {
    const { tab, frame } = await openHost(host, '?embed=method');
    assert.equal(await frame.locator('#methods').isVisible(), true);
    assert.equal(await frame.locator('#draw').isVisible(), false);
    await tab.close();
  });

  test('sets a set and reads it back, with its method, exact formula and exact values', async () => {
    const { tab, errors } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    const done = await ask(tab, command('setVertices', { vertices: ARCH.map((v) => [v.x, v.y]) }));
    assert.deepEqual([done.reply, done.ok], ['setVertices', true]);
    assert.deepEqual((await ask(tab, command('getVertices'))).vertices, ARCH);
    assert.equal((await ask(tab, command('setMethod', { method: 'neville' }))).ok, true);
    assert.equal((await ask(tab, command('getMethod'))).method, 'neville');
    assert.equal((await ask(tab, command('getFormula'))).formula, renderedFormula(ARCH));
    // p(0) is the constant coefficient; at a vertex the curve is its y.
    for (const [x, value] of [[0, '4065450/1946267'], [50, '100'], ['133', '200'], ['624/2', '150']]) {
      const answer = await ask(tab, command('valueAt', { x }));
      assert.equal(answer.value, value, `p(${x})`);
    }
    assert.equal((await ask(tab, command('valueAt', { x: '1/2' }))).x, '1/2');
    // Reset: the set and method the page started with.
    await ask(tab, command('reset'));
    assert.deepEqual((await ask(tab, command('getVertices'))).vertices, START_SET);
    assert.equal((await ask(tab, command('getMethod'))).method, 'lagrange');
    assert.deepEqual(errors, []);
    await tab.close();
  });

  test('tells the host of each finished change: a drag in the frame, a key, undo', async () => {
    const { tab, frame } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    const changes = async () => (await received(tab)).filter((m) => m.event === 'changed');
    const box = await frame.locator('#plot').boundingBox();
    const at = (x, y) => [box.x + ((x + 0.5) * box.width) / 410, box.y + ((y + 0.5) * box.height) / 290];
    await tab.mouse.move(...at(133, 80));
    await tab.mouse.down();
    await tab.mouse.move(...at(140, 100));
    await tab.mouse.move(...at(140, 120));
    assert.deepEqual(await changes(), [], 'no change while the drag goes on');
    await tab.mouse.up();
    await tab.waitForFunction(() => window.received.some((m) => m.event === 'changed'));
    const moved = START_SET.map((v) => (v.x === 133 ? { x: 140, y: 120 } : v));
    const [change] = await changes();
    assert.deepEqual(change.vertices, moved);
    assert.equal(change.formula, renderedFormula(moved));
    // The host keeps the student's work: the page keeps no copy of its own
    // and never asks before the course page is left.
    const html = frame.locator('html');
    assert.equal(await html.evaluate((_, key) => localStorage.getItem(key), RECOVERY_KEY), null);
    const asks = await html.evaluate(() => {
      const event = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(asks, false);
    await frame.locator('#plot').press('Control+z');
    await tab.waitForFunction(() => window.received.filter((m) => m.event === 'changed').length === 2);
    assert.deepEqual((await changes())[1].vertices, START_SET);
    await tab.close();
  });

  test('limits what the student may change: view only, a fixed count, fixed x', async (t) => {
    const { tab, frame } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    const box = await frame.locator('#plot').boundingBox();
    const at = (x, y) => [box.x + ((x + 0.5) * box.width) / 410, box.y + ((y + 0.5) * box.height) / 290];
    async function drag(from, to) {
      await tab.mouse.move(...at(...from));
      await tab.mouse.down();
      await tab.mouse.move(...at(...to));
      await tab.mouse.up();
    }
    // A drag of the middle vertex, a press on free field and Delete on the plot.
    const CASES = [
      ['viewOnly', ARCH],
      ['fixedX', ARCH.map((v) => (v.x === 133 ? { x: 133, y: 240 } : v))],
      ['fixedCount', ARCH.map((v) => (v.x === 133 ? { x: 160, y: 240 } : v))],
      ['free', [...ARCH.map((v) => (v.x === 133 ? { x: 160, y: 240 } : v)), { x: 370, y: 40 }]],
    ];
    for (const [editing, expected] of CASES) {
      await t.test(editing, async () => {
        await ask(tab, command('setEditing', { editing: 'free' }));
        await ask(tab, command('setVertices', { vertices: ARCH }));
        assert.equal((await ask(tab, command('setEditing', { editing }))).ok, true);
        await drag([133, 200], [160, 240]);
        await drag([370, 40], [370, 40]);
        assert.deepEqual((await ask(tab, command('getVertices'))).vertices, expected);
        await frame.locator('#plot').focus();
        await frame.locator('#plot').press('Delete');
        await frame.locator('#plot').press('Insert');
        const count = (await ask(tab, command('getVertices'))).vertices.length;
        assert.equal(count, editing === 'free' ? expected.length : ARCH.length);
        // A pasted list is the student's too: taken only where the limit
        // allows it, else the set stays.
        const before = (await ask(tab, command('getVertices'))).vertices;
        await frame.locator('html').evaluate(() => {
          const data = new DataTransfer();
          data.setData('text/plain', '60,60\n350,200\n');
          document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
        });
        const after = (await ask(tab, command('getVertices'))).vertices;
        assert.deepEqual(after, editing === 'free' ? [{ x: 60, y: 60 }, { x: 350, y: 200 }] : before);
        if (editing !== 'free') {
          // The student is told why, in the page's message box.
          await frame.locator('#message[open]').waitFor();
          assert.match(await frame.locator('#message-text').textContent(), /does not let the vertices be changed/);
          await frame.locator('#message button').click();
        }
      });
    }
    await tab.close();
  });

  test('refuses a bad command with its reason and keeps the set', async (t) => {
    const { tab, errors } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    await ask(tab, command('setVertices', { vertices: ARCH }));
    const eleven = Array.from({ length: 11 }, (_, i) => ({ x: 20 + i * 30, y: 100 }));
    const CASES = [
      ['11 vertices', command('setVertices', { vertices: eleven }), /10|ten/],
      ['equal x', command('setVertices', { vertices: [{ x: 100, y: 50 }, { x: 100, y: 200 }] }), /within 8 pixels/],
      ['a vertex off the field', command('setVertices', { vertices: [{ x: 5, y: 50 }] }), /5,50/],
      ['NaN', command('setVertices', { vertices: [{ x: NaN, y: 50 }] }), /whole numbers/],
      ['a string for x', command('setVertices', { vertices: [{ x: '100', y: 50 }] }), /whole numbers/],
      ['a string for the set', command('setVertices', { vertices: '100,50' }), /list of 1 to 10/],
      ['no vertices', command('setVertices', { vertices: [] }), /list of 1 to 10/],
      ['an unknown method', command('setMethod', { method: 'spline' }), /lagrange/],
      ['Precision 0', command('setPrecision', { precision: 0 }), /1 to 20/],
      ['Show Pos. as a string', command('setShowPos', { showPos: 'yes' }), /true or false/],
      ['x as a word', command('valueAt', { x: 'abc' }), /whole number or a fraction/],
      ['x over zero', command('valueAt', { x: '1/0' }), /q positive/],
      ['an unknown limit', command('setEditing', { editing: 'some' }), /fixedCount/],
    ];
    for (const [name, message, reason] of CASES) {
      await t.test(name, async () => {
        const answer = await ask(tab, message);
        assert.equal(answer.event, 'error');
        assert.equal(answer.command, message.command);
        assert.match(answer.reason, reason);
        assert.deepEqual((await ask(tab, command('getVertices'))).vertices, ARCH);
        assert.equal((await ask(tab, command('getMethod'))).method, 'lagrange');
      });
    }
    assert.deepEqual(errors, []);
    await tab.close();
  });

  test('ignores messages of another shape, with a warning', async () => {
    const { tab, warnings } = await openHost(host, `?embed&origin=${originOf(host.url)}`);
    await tab.waitForFunction(() => window.received.some((m) => m.event === 'ready'));
    const before = (await received(tab)).length;
    const OTHERS = [
      'setVertices',
      { command: 'setVertices', vertices: [[100, 100]], id: 'a' },
      { kurvano: 2, command: 'setVertices', vertices: [[100, 100]], id: 'b' },
      { kurvano: '1', command: 'getVertices', id: 'c' },
      { kurvano: 1, command: 'eval', id: 'd' },
      { kurvano: 1, command: 'toString', id: 'e' },
      { kurvano: 1, command: '__proto__', id: 'f' },
      [1, 'setVertices'],
      null,
    ];
    for (const message of OTHERS) await tab.evaluate((m) => window.send(m), message);
    const answer = await ask(tab, command('getVertices'));
    assert.deepEqual(answer.vertices, START_SET);
    const after = (await received(tab)).slice(before);
    assert.deepEqual(after.map((m) => m.reply ?? m.event), ['getVertices'], 'only the last message was answered');
    assert.ok(warnings.filter((w) => /ignored/.test(w)).length >= OTHERS.length, warnings.join('\n'));
    await tab.close();
  });

  test('answers only the origins that ?origin= names', async () => {
    // The page allows the host's origin; the stranger, on another port, embeds it.
    const { tab, warnings } = await openHost(stranger, `?embed&origin=${originOf(host.url)}`);
    await tab.evaluate((m) => window.send(m), command('setVertices', { vertices: ARCH }));
    await tab.evaluate((m) => window.send(m), command('getVertices'));
    await tab.waitForFunction(() => true);
    await new Promise((ok) => setTimeout(ok, 300));
    assert.deepEqual(await received(tab), [], 'nothing reaches a host that is not allowed');
    assert.ok(warnings.some((w) => w.includes(originOf(stranger.url))), warnings.join('\n'));
    await tab.close();
  });
});
