// The page keeps its promises: closing the tab asks while the set is
// unsaved work and only then; that work is kept in the browser's storage
// after each finished change and offered on the next visit; the address
// names exactly the set and method on screen, whatever was typed into it.

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import {
  assertPlotIs,
  launch,
  linkFragmentOf,
  messageText,
  openPage,
  plotPointOnScreen,
  RECOVERY_KEY,
  root,
  serve,
  sorted,
  START_SET,
} from './harness.mjs';

const { parseFragment } = await import(pathToFileURL(join(root, 'web/page/link.mjs')).href);

const START_LINK = linkFragmentOf(START_SET, 'lagrange');
const SAVED_HEAD = '# Kurvano! vertex set: one X,Y a line\n';
const fileTextOf = (vertices) => SAVED_HEAD + sorted(vertices).map((v) => `${v.x},${v.y}\n`).join('');

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// The last vertex moved 10 pixels up with the plot's keys: a finished change.
async function moveLastVertexUp(page) {
  await page.locator('#plot').focus();
  await page.keyboard.press('End');
  await page.keyboard.press('Shift+ArrowUp');
}
const withLastMovedUp = (vertices) => {
  const set = sorted(vertices);
  return set.map((v, i) => (i === set.length - 1 ? { x: v.x, y: v.y - 10 } : v));
};

const linkedVertices = (hash) =>
  parseFragment(hash)
    .text.split('\n')
    .map((line) => ({ x: Number(line.split(',')[0]), y: Number(line.split(',')[1]) }));

const storedCopy = (page) => page.evaluate((key) => localStorage.getItem(key), RECOVERY_KEY);

async function paste(page, text) {
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
}

// Closes the tab as the user would, running its beforeunload handler: the
// type of the question the browser raised ('beforeunload'), or null when it
// closed without one.
async function questionOnClosing(page) {
  const answer = new Promise((resolve) => {
    page.once('dialog', async (dialog) => {
      resolve(dialog.type());
      await dialog.accept();
    });
    page.once('close', () => resolve(null));
  });
  await page.close({ runBeforeUnload: true });
  return answer;
}

describe('closing the tab', () => {
  // Each state is reached on a page the user has acted on (the browser
  // raises the question only then): a click on the method already chosen,
  // which changes nothing, comes first.
  const states = [
    ['the start-up set', '', async () => {}, false],
    ['a set named by the start address', '#v=100,100;200,200', async () => {}, false],
    ['a hand-made set', '', moveLastVertexUp, true],
    [
      'a hand-made set, undone',
      '',
      async (page) => {
        await moveLastVertexUp(page);
        await page.keyboard.press('Control+z');
      },
      false,
    ],
    [
      'a hand-made set, then saved',
      '',
      async (page) => {
        await moveLastVertexUp(page);
        const download = page.waitForEvent('download');
        await page.keyboard.press('Control+s');
        await download;
      },
      false,
    ],
    [
      'a set just opened from a file',
      '',
      async (page) => {
        await page.locator('#file-chooser').setInputFiles({ name: 'two.kurvano', mimeType: 'text/plain', buffer: Buffer.from('100,100\n300,200\n') });
        await page.waitForFunction(() => location.hash.startsWith('#v=100,100;300,200'));
      },
      false,
    ],
    [
      'a set opened from a file, then changed',
      '',
      async (page) => {
        await page.locator('#file-chooser').setInputFiles({ name: 'two.kurvano', mimeType: 'text/plain', buffer: Buffer.from('100,100\n300,200\n') });
        await page.waitForFunction(() => location.hash.startsWith('#v=100,100;300,200'));
        await moveLastVertexUp(page);
      },
      true,
    ],
    ['a pasted set', '', (page) => paste(page, '100,100\n200,150\n'), true],
    ['drawn vertices', '', (page) => page.locator('#draw-vertex').click(), true],
  ];
  for (const [name, fragment, reach, asks] of states) {
    test(`${name}: ${asks ? 'asks' : 'closes without asking'}`, async () => {
      const page = await openPage(browser.context, server.url, fragment);
      await page.locator('input[name="method"]:checked').click();
      await reach(page);
      assert.equal(await questionOnClosing(page), asks ? 'beforeunload' : null);
    });
  }
});

describe('the copy of unsaved work', () => {
  test('is kept after a finished change, not a drag step, and removed once there is no unsaved work', async () => {
    const page = await openPage(browser.context, server.url);
    assert.equal(await storedCopy(page), null, 'the start-up set is no unsaved work');
    await moveLastVertexUp(page);
    const moved = withLastMovedUp(START_SET);
    assert.equal(await storedCopy(page), fileTextOf(moved));

    // A drag keeps the copy as it was until the drop.
    const from = await plotPointOnScreen(page, 133, 80);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (const y of [100, 120]) {
      const p = await plotPointOnScreen(page, 133, y);
      await page.mouse.move(p.x, p.y);
    }
    assert.equal(await storedCopy(page), fileTextOf(moved), 'mid-drag');
    await page.mouse.up();
    const dragged = moved.map((v) => (v.x === 133 ? { x: 133, y: 120 } : v));
    assert.equal(await storedCopy(page), fileTextOf(dragged));

    // Undone back to the start-up set: nothing to keep.
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, START_SET);
    assert.equal(await storedCopy(page), null);

    // A save leaves nothing to keep either.
    await moveLastVertexUp(page);
    assert.notEqual(await storedCopy(page), null);
    const download = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    await download;
    assert.equal(await storedCopy(page), null);
    await page.close();
  });

  test('a reload offers it; Restore brings back exactly that set as one undo step', async () => {
    // A page that clears the storage of other tests' copies, then one that
    // keeps its own over the reload.
    await (await openPage(browser.context, server.url)).close();
    const page = await openPage(browser.context, server.url, '', { keepRecoveryCopy: true });
    await page.locator('#points').fill('7');
    await page.locator('#draw-vertex').click();
    const drawn = linkedVertices(await page.evaluate(() => location.hash));
    assert.equal(drawn.length, 7);
    page.once('dialog', (dialog) => dialog.accept()); // the question on leaving
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await page.locator('#restore-offer[open]').waitFor();
    await assertPlotIs(page, START_SET); // nothing taken before the answer
    assert.equal(await page.locator('#restore-question').textContent(), 'Restore the vertex set you were editing?');
    assert.deepEqual(await page.locator('#restore-offer button').allTextContents(), ['Restore', 'Discard']);
    await page.locator('#restore').click();
    await assertPlotIs(page, drawn);
    assert.equal(await page.evaluate(() => location.hash), linkFragmentOf(sorted(drawn), 'lagrange'));
    // Restored, the set is still unsaved work: the copy stays, and leaving asks.
    assert.equal(await storedCopy(page), fileTextOf(drawn));
    // One undo step, back to the start-up set: the reloaded address named
    // the kept work, no set of its own.
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, START_SET);
    await page.keyboard.press('Control+z');
    assert.equal(await page.locator('#announcer').textContent(), 'Nothing to undo');
    await page.keyboard.press('Control+Shift+z');
    await assertPlotIs(page, drawn);
    assert.equal(await questionOnClosing(page), 'beforeunload');
  });

  test('a visit without a set in its address offers it; Restore is one undo step from the start-up set', async () => {
    const first = await openPage(browser.context, server.url);
    await moveLastVertexUp(first);
    await first.close();
    const page = await openPage(browser.context, server.url, '', { keepRecoveryCopy: true });
    await page.locator('#restore-offer[open]').waitFor();
    await assertPlotIs(page, START_SET); // nothing taken before the answer
    await page.keyboard.press('Alt+r');
    const moved = withLastMovedUp(START_SET);
    await assertPlotIs(page, moved);
    assert.equal(await page.evaluate(() => location.hash), linkFragmentOf(moved, 'lagrange'));
    assert.equal(await storedCopy(page), fileTextOf(moved));
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, START_SET);
    assert.equal(await storedCopy(page), null, 'undone to the start-up set, nothing is left to keep');
    await page.keyboard.press('Control+Shift+z');
    await assertPlotIs(page, moved);
    assert.equal(await storedCopy(page), fileTextOf(moved));
    assert.equal(await questionOnClosing(page), 'beforeunload');
  });

  test('Discard removes it, and the next visit offers nothing', async () => {
    const first = await openPage(browser.context, server.url);
    await moveLastVertexUp(first);
    await first.close();
    const second = await openPage(browser.context, server.url, '', { keepRecoveryCopy: true });
    await second.locator('#restore-offer[open]').waitFor();
    await second.keyboard.press('Alt+d');
    assert.equal(await second.locator('#restore-offer').evaluate((d) => d.open), false);
    assert.equal(await storedCopy(second), null);
    await assertPlotIs(second, START_SET);
    await second.close();
    const third = await openPage(browser.context, server.url, '', { keepRecoveryCopy: true });
    assert.equal(await third.locator('#restore-offer').evaluate((d) => d.open), false);
    assert.deepEqual(third.kurvanoErrors, []);
    await third.close();
  });

  test('an address that names a set opens it and leaves the copy for a visit without one', async () => {
    const first = await openPage(browser.context, server.url);
    await moveLastVertexUp(first);
    const kept = await storedCopy(first);
    await first.close();
    const linked = await openPage(browser.context, server.url, '#v=100,100;200,200', { keepRecoveryCopy: true });
    assert.equal(await linked.locator('#restore-offer').evaluate((d) => d.open), false);
    await assertPlotIs(linked, [{ x: 100, y: 100 }, { x: 200, y: 200 }]);
    assert.equal(await storedCopy(linked), kept);
    await linked.close();
    // An address with only the method names no set.
    const methodOnly = await openPage(browser.context, server.url, '#m=neville', { keepRecoveryCopy: true });
    await methodOnly.locator('#restore-offer[open]').waitFor();
    await methodOnly.locator('#restore').click();
    await assertPlotIs(methodOnly, withLastMovedUp(START_SET), { method: 'neville' });
    await methodOnly.close();
  });

  test('a copy the reader refuses is removed with a message', async (t) => {
    const corrupted = {
      'not a vertex list': ['{"v":[1,2]}', "line 1: '{\"v\":[1,2]}'"],
      'outside the field': ['5,5\n100,100\n', 'outside the field'],
      'too close in x': ['100,100\n105,200\n', 'within 8 pixels in x'],
      'no vertex': ['# nothing\n', 'no vertex'],
      'larger than 64 KiB': ['#'.repeat(70 * 1024), 'larger than 64 KiB'],
      'eleven vertices': [Array.from({ length: 11 }, (_, i) => `${20 + i * 30},100\n`).join(''), 'line 11'],
    };
    for (const [name, [copy, reason]] of Object.entries(corrupted)) {
      await t.test(name, async () => {
        const first = await openPage(browser.context, server.url);
        await first.evaluate(([key, text]) => localStorage.setItem(key, text), [RECOVERY_KEY, copy]);
        await first.close();
        const page = await openPage(browser.context, server.url, '', { keepRecoveryCopy: true });
        const text = await messageText(page);
        assert.match(text, /^The vertex set kept from the last visit could not be read and was removed:\n/);
        assert.ok(text.includes(reason), text);
        assert.equal(await page.locator('#restore-offer').evaluate((d) => d.open), false);
        assert.equal(await storedCopy(page), null);
        await assertPlotIs(page, START_SET);
        assert.deepEqual(page.kurvanoErrors, []);
        await page.close();
      });
    }
  });
});

describe('the address names the set on screen', () => {
  // Addresses as a user may type them, and the set and method they show.
  const TWO = [{ x: 100, y: 100 }, { x: 200, y: 200 }];
  const addresses = [
    ['#', START_SET, 'lagrange'],
    ['#m=neville', START_SET, 'neville'],
    ['#m=newton&', START_SET, 'neville'],
    ['#v=100,100;200,200', TWO, 'lagrange'],
    ['#v=100,100;200,200&', TWO, 'lagrange'],
    ['#&&v=200,200;100,100&&m=neville&', TWO, 'neville'],
    ['#m=lagrange&v=100%2C100%3B200,200', TWO, 'lagrange'],
  ];

  // The address read as a link: its vertices and method.
  function linkedSet(hash) {
    const link = parseFragment(hash);
    assert.equal(link.error, undefined, hash);
    const vertices = link.text.split('\n').map((line) => ({ x: Number(line.split(',')[0]), y: Number(line.split(',')[1]) }));
    return { vertices, method: ['lagrange', 'neville', 'neville'][link.method] };
  }

  async function assertAddressNamesPlot(page, vertices, method) {
    const hash = await page.evaluate(() => location.hash);
    assert.equal(hash, linkFragmentOf(sorted(vertices), method), 'in the page own form');
    const named = linkedSet(hash);
    assert.deepEqual(named, { vertices: sorted(vertices), method });
    await assertPlotIs(page, named.vertices, { method: named.method });
  }

  for (const [address, shown, method] of addresses) {
    test(`typed into the address: ${address}`, async () => {
      const page = await openPage(browser.context, server.url);
      await page.evaluate((a) => (location.hash = a), address);
      // Read, it is written back at once in the page's own form.
      await page.waitForFunction((f) => location.hash === f, linkFragmentOf(sorted(shown), method));
      await assertAddressNamesPlot(page, shown, method);
      await moveLastVertexUp(page);
      await assertAddressNamesPlot(page, withLastMovedUp(shown), method);
      await page.close();
    });

    test(`opened as the start address: ${address}`, async () => {
      const page = await openPage(browser.context, server.url, address);
      await assertAddressNamesPlot(page, shown, method);
      await page.locator('#draw-vertex').click();
      const drawn = linkedSet(await page.evaluate(() => location.hash));
      await assertAddressNamesPlot(page, drawn.vertices, method);
      // Changed without a hashchange reaching the page, it is completed at the next change.
      await page.evaluate(() => history.replaceState(null, '', '#m=' + (document.querySelector('input[name="method"]:checked').value === '0' ? 'lagrange' : 'neville')));
      await moveLastVertexUp(page);
      await assertAddressNamesPlot(page, withLastMovedUp(drawn.vertices), method);
      assert.deepEqual(page.kurvanoErrors, []);
      await page.close();
    });
  }

  test('a refused address leaves the set and writes its link back', async () => {
    const page = await openPage(browser.context, server.url);
    await page.evaluate(() => (location.hash = '#v=100,100&m=cubic'));
    assert.match(await messageText(page), /"m=cubic" is not a method/);
    assert.equal(await page.evaluate(() => location.hash), START_LINK);
    await assertPlotIs(page, START_SET);
    await page.close();
  });
});
