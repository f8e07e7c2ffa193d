// The page in headless chromium: its plot equals kurvano-render's picture of
// the same set after start-up and after every kind of edit; links, files
// and pastes go through the vertex text reader, and a refused one changes
// nothing; the help window's speed test fills its rows.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  assertPlotIs,
  canvasPixels,
  decodePng,
  launch,
  linkFragmentOf,
  loadBuiltEngine,
  messageText,
  openPage,
  plotPointOnScreen,
  renderedPixels,
  root,
  serve,
  sorted,
  START_SET,
  touchOn,
  vertexTextOf,
  webDir,
} from './harness.mjs';

const START_LINK = '#v=30,189;133,80;264,190;285,165;380,200&m=lagrange';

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


async function pointerTo(page, x, y) {
  const p = await plotPointOnScreen(page, x, y);
  await page.mouse.move(p.x, p.y);
}

async function linkOf(page) {
  return page.evaluate(() => location.hash);
}


describe('start-up', () => {
  test('the canvas equals the start-up picture byte for byte and the link names its set', async () => {
    const page = await openPage(browser.context, server.url);
    assert.ok((await canvasPixels(page)).equals(renderedPixels([]).rgba), 'the start-up picture');
    await assertPlotIs(page, START_SET);
    assert.equal(await linkOf(page), START_LINK);
    assert.deepEqual(page.kurvanoErrors, []);
    await page.close();
  });

  test('the plot is drawn pixel for pixel, scaled by a whole number that fits the view', async () => {
    const page = await openPage(browser.context, server.url);
    for (const [width, height, scale] of [
      [640, 420, 1],
      [1300, 800, 2],
      [1700, 1200, 3],
    ]) {
      await page.setViewportSize({ width, height });
      await page.waitForFunction((s) => document.getElementById('plot').getBoundingClientRect().width === 410 * s, scale);
      const shown = await page.evaluate(() => {
        const plot = document.getElementById('plot');
        const box = plot.getBoundingClientRect();
        return { w: box.width, h: box.height, rendering: getComputedStyle(plot).imageRendering };
      });
      assert.deepEqual(shown, { w: 410 * scale, h: 290 * scale, rendering: 'pixelated' });
      // A press lands on the plot pixel under it at every scale.
      await pointerTo(page, 133, 80);
      assert.equal(await page.locator('#readout').textContent(), '[2] (133,80)');
      await pointerTo(page, 200, 200);
    }
    await page.close();
  });
});

describe('the controls', () => {
  // The main window's layout table, read from its source.
  function layoutTable() {
    const text = readFileSync(join(root, 'src/main/MainLayout.h'), 'utf8').replace(/\s+/g, ' ');
    const rows = {};
    // A text is a string, bare or in its translation mark QT_TR_NOOP("...").
    const str = '(?:QT_TR_NOOP\\()?"([^"]*)"\\)?';
    const row = new RegExp(`ControlLayout (\\w+)\\{ ?(\\d+), (\\d+), (\\d+), (\\d+), ${str}, ${str}, ?(-?\\d+) ?\\}`, 'g');
    for (const m of text.matchAll(row))
      rows[m[1]] = { left: +m[2], top: +m[3], width: +m[4], height: +m[5], caption: m[6], hint: m[7] };
    return rows;
  }

  test('sit where the window places them, with its captions, accelerators and hints', async () => {
    const rows = layoutTable();
    const page = await openPage(browser.context, server.url);
    const controls = {
      Button1: '#draw-vertex',
      Button2: '#exit',
      Button3: '#help-button',
      SpinEdit1: '#points',
      SpinEdit2: '#precision',
      RadioGroup1: '#methods',
      CheckBox1: 'label.check',
      Label1: 'label[for="points"]',
      Label2: 'label[for="precision"]',
    };
    assert.deepEqual(Object.keys(rows).filter((name) => !(name in controls)).sort(), ['Image1', 'Label3']);
    for (const [name, selector] of Object.entries(controls)) {
      const row = rows[name];
      const shown = await page.locator(selector).evaluate((e) => ({
        left: e.offsetLeft,
        top: e.offsetTop,
        width: e.offsetWidth,
        height: e.offsetHeight,
        text: e.tagName === 'FIELDSET' ? e.querySelector('legend').textContent : e.textContent,
        accel: e.tagName === 'FIELDSET' ? '' : (e.querySelector('u')?.textContent ?? ''),
        hint: e.title,
      }));
      const caption = row.caption.replace('&', '');
      const accel = row.caption.includes('&') ? row.caption[row.caption.indexOf('&') + 1] : '';
      const isLabel = name.startsWith('Label');
      assert.deepEqual(
        { ...shown, width: isLabel ? row.width : shown.width },
        { left: row.left, top: row.top, width: row.width, height: row.height, text: caption, accel, hint: row.hint },
        name,
      );
    }
    const items = await page.locator('#methods label').evaluateAll((labels) => labels.map((l) => l.textContent));
    assert.deepEqual(items, ['Lagrange', 'Nevill', 'Newton']);
    // The tab order: the selected method, then the layout's tab stops.
    const order = [];
    for (let k = 0; k < 8; ++k) {
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.value));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(order, ['0', 'draw-vertex', 'points', 'precision', 'show-pos', 'help-button', 'exit', 'plot']);
    await page.close();
  });
});

describe('the same curve as the desktop', () => {
  // Sets scattered by a fixed generator: up to ten vertices, 9 pixels apart
  // or more, anywhere in the field, with both methods.
  function scatteredSets(count) {
    let seed = 20261225;
    const next = (range) => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return Math.floor((seed / 2147483648) * range);
    };
    const sets = [];
    for (let s = 0; s < count; ++s) {
      const n = 1 + (s % 10);
      const set = [];
      while (set.length < n) {
        const v = { x: 10 + next(391), y: 10 + next(271) };
        if (set.every((w) => Math.abs(w.x - v.x) >= 9)) set.push(v);
      }
      sets.push(set);
    }
    return sets;
  }

  test('scattered sets through links equal kurvano-render with both methods', async () => {
    const page = await openPage(browser.context, server.url);
    for (const [index, set] of scatteredSets(40).entries()) {
      const method = index % 2 === 0 ? 'lagrange' : 'neville';
      const fragment = `#v=${set.map((v) => `${v.x},${v.y}`).join(';')}&m=${method}`;
      await page.evaluate((f) => (location.hash = f), fragment);
      await page.waitForFunction((f) => location.hash === f, linkFragmentOf(sorted(set), method));
      await assertPlotIs(page, set, { method });
    }
    await page.close();
  });
});

describe('editing with the pointer', () => {
  test('add, drag at the Precision step, drop, remove, undo, redo and a method change', async () => {
    const page = await openPage(browser.context, server.url);
    let set = [...START_SET];

    // A press on free field adds a vertex and grabs it.
    await pointerTo(page, 200, 60);
    await page.mouse.down();
    set = sorted([...set, { x: 200, y: 60 }]);
    await assertPlotIs(page, set);

    // Mid-drag the curve is sampled at the Precision step (10).
    await pointerTo(page, 210, 100);
    const midDrag = sorted([...START_SET, { x: 210, y: 100 }]);
    await assertPlotIs(page, midDrag, { step: 10 });

    // The drop redraws at full precision; the link follows.
    await pointerTo(page, 215, 110);
    await page.mouse.up();
    set = sorted([...START_SET, { x: 215, y: 110 }]);
    await assertPlotIs(page, set);
    assert.equal(await linkOf(page), '#v=30,189;133,80;215,110;264,190;285,165;380,200&m=lagrange');
    assert.equal(await page.locator('#points').inputValue(), '6');

    // A drag is held inside the field and 9 pixels from its neighbours.
    await pointerTo(page, 215, 110);
    await page.mouse.down();
    await pointerTo(page, 262, 300);
    await page.mouse.up();
    set = sorted([...START_SET, { x: 255, y: 280 }]);
    await assertPlotIs(page, set);

    // The right button removes the vertex under the pointer.
    await pointerTo(page, 285, 165);
    await page.mouse.down({ button: 'right' });
    await page.mouse.up({ button: 'right' });
    const removed = set.filter((v) => v.x !== 285);
    await assertPlotIs(page, removed);

    // Undo brings the removed vertex back, then the first drag's place; redo goes forward.
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, set);
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, sorted([...START_SET, { x: 215, y: 110 }]));
    await page.keyboard.press('Control+Shift+z');
    await assertPlotIs(page, set);

    // The method selector: Neville, and Newton which shows as Neville.
    await page.locator('input[name="method"][value="1"]').check();
    await assertPlotIs(page, set, { method: 'neville' });
    assert.match(await linkOf(page), /&m=neville$/);
    await page.locator('input[name="method"][value="0"]').check();
    await page.locator('input[name="method"][value="2"]').click();
    await assertPlotIs(page, set, { method: 'neville' });
    assert.equal(await page.locator('input[name="method"]:checked').getAttribute('value'), '1');
    assert.deepEqual(page.kurvanoErrors, []);
    await page.close();
  });

  test('hover readout and cursors', async () => {
    const page = await openPage(browser.context, server.url);
    const cases = [
      // where, cursor, readout, where the readout starts (or, flipped left of
      // a vertex near the right edge, ends)
      [{ x: 135, y: 82 }, 'pointer', '[2] (133,80)', { left: 143, top: 73 }],
      [{ x: 378, y: 203 }, 'pointer', '[5] (380,200)', { right: 370, top: 193 }],
      [{ x: 200, y: 150 }, 'crosshair', '', null],
      [{ x: 136, y: 200 }, 'default', '', null], // the column of a vertex is taken
    ];
    for (const [at, cursor, readout, place] of cases) {
      await pointerTo(page, at.x, at.y);
      const shown = await page.evaluate(() => {
        const r = document.getElementById('readout');
        return { cursor: document.getElementById('plot').style.cursor, text: r.textContent, left: r.offsetLeft, top: r.offsetTop, width: r.offsetWidth, colour: getComputedStyle(r).color };
      });
      assert.equal(shown.colour, 'rgb(255, 255, 255)', 'the readout is white on the black field');
      assert.equal(shown.cursor, cursor, `cursor at ${at.x},${at.y}`);
      assert.equal(shown.text, readout, `readout at ${at.x},${at.y}`);
      if (place?.left !== undefined) assert.deepEqual([shown.left, shown.top], [place.left, place.top]);
      if (place?.right !== undefined) {
        assert.equal(shown.top, place.top);
        assert.ok(Math.abs(shown.left + shown.width - place.right) <= 1, `readout ends at ${shown.left + shown.width}`);
      }
    }
    await pointerTo(page, 133, 80);
    await page.mouse.down();
    assert.equal(await page.locator('#plot').evaluate((c) => c.style.cursor), 'move');
    await page.mouse.up();
    await page.close();
  });

  test('touch: a drag moves a vertex, a long press removes it', async () => {
    const page = await openPage(browser.context, server.url);
    const touch = await touchOn(page);
    await touch('touchStart', 133, 80);
    await touch('touchMove', 150, 120);
    await touch('touchMove', 160, 130);
    await touch('touchEnd');
    let set = sorted([...START_SET.filter((v) => v.x !== 133), { x: 160, y: 130 }]);
    await assertPlotIs(page, set);

    await touch('touchStart', 264, 190);
    await page.waitForFunction(() => !location.hash.includes('264,190'));
    await touch('touchEnd');
    set = set.filter((v) => v.x !== 264);
    await assertPlotIs(page, set);
    await page.close();
  });

  test('touch: a finger that lands near a vertex grabs it', async () => {
    const page = await openPage(browser.context, server.url);
    const touch = await touchOn(page);
    // 12 pixels below the vertex at (133, 80): outside its hit box, in its column.
    await touch('touchStart', 133, 92);
    await touch('touchMove', 150, 120);
    await touch('touchEnd');
    await assertPlotIs(page, sorted([...START_SET.filter((v) => v.x !== 133), { x: 150, y: 120 }]));
    await page.close();
  });

  test('the keyboard alone: Tab to the plot, edit it, undo, and the help opened and closed', async () => {
    const page = await openPage(browser.context, server.url);
    // The plot is the last Tab stop after the controls; each control on the
    // way shows a focus ring.
    for (let k = 0; k < 7; ++k) {
      await page.keyboard.press('Tab');
      const ring = await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e.matches('input[type="checkbox"]') ? e.parentElement : e);
        return { id: e.id, outline: style.outlineStyle, width: parseFloat(style.outlineWidth) };
      });
      assert.notEqual(ring.outline, 'none', `${ring.id} shows its focus`);
      assert.ok(ring.width >= 1, `${ring.id} focus ring width`);
    }
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plot');
    await page.keyboard.press('End');
    assert.equal(await page.locator('#readout').textContent(), '[5] (380,200)');
    assert.equal(await page.locator('#focus-mark').isVisible(), true);
    await page.keyboard.press('Shift+ArrowUp');
    let set = START_SET.map((v) => (v.x === 380 ? { x: 380, y: 190 } : v));
    await assertPlotIs(page, set);
    assert.match(await page.locator('#announcer').textContent(), /\[5\] \(380,190\)/);
    await page.keyboard.press('Control+ArrowLeft');
    await page.keyboard.press('Delete');
    set = set.filter((v) => v.x !== 285);
    await assertPlotIs(page, set);
    assert.match(await page.locator('#announcer').textContent(), /removed/);
    await page.keyboard.press('Insert');
    set = sorted([...set, { x: 205, y: 145 }]);
    await assertPlotIs(page, set);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, START_SET);
    await page.keyboard.press('Control+z');
    assert.equal(await page.locator('#announcer').textContent(), 'Nothing to undo');
    await page.locator('#exit').focus();
    assert.equal(await page.locator('#focus-mark').isVisible(), false);
    assert.equal(await page.locator('#readout').textContent(), '');
    assert.match(await page.locator('#plot').getAttribute('aria-description'), /^Lagrange curve, 5 vertices: p\(x\) = /);

    // The accessibility tree names the vertices and the exact formula, kept
    // current: a removal shows in it.
    const described = async () => {
      const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
      const names = [];
      const walk = (node) => {
        if (node.name) names.push(node.name);
        for (const child of node.children ?? []) walk(child);
      };
      walk(snapshot);
      return names;
    };
    let names = await described();
    for (const v of START_SET.map((v, i) => `[${i + 1}] (${v.x},${v.y})`)) assert.ok(names.includes(v), `${v} in the tree`);
    assert.ok(names.some((n) => /^Lagrange curve, 5 vertices: p\(x\) = /.test(n)), 'the formula in the tree');
    await page.locator('#plot').focus();
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    names = await described();
    assert.ok(!names.includes('[1] (30,189)') && names.includes('[1] (133,80)'), 'the list follows the removal');
    assert.ok(names.some((n) => /^Lagrange curve, 4 vertices: /.test(n)));

    // The help from the keyboard: F1, its Keys page by its letter, Esc.
    await page.keyboard.press('F1');
    await page.locator('#help[open]').waitFor();
    await page.keyboard.press('Alt+k');
    assert.equal(await page.locator('#page-keys').isVisible(), true);
    assert.match(await page.locator('#keys-note').textContent(), /Ctrl\+Left\/Right - select a vertex/);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#help').evaluate((d) => d.open), false);
    await page.close();
  });

  test('Draw vertex scatters Points vertices; the keys reach the controls', async () => {
    const page = await openPage(browser.context, server.url);
    await page.locator('#points').fill('8');
    await page.keyboard.press('Alt+d');
    const link = await linkOf(page);
    const vertices = link.slice(3, link.indexOf('&')).split(';');
    assert.equal(vertices.length, 8);
    const set = vertices.map((v) => ({ x: Number(v.split(',')[0]), y: Number(v.split(',')[1]) }));
    await assertPlotIs(page, set);
    assert.equal(set[0].x, 30);
    assert.equal(set[7].x, 380);

    await page.keyboard.press('Alt+n');
    await assertPlotIs(page, set, { method: 'neville' });
    await page.keyboard.press('Alt+l');
    await assertPlotIs(page, set);
    await page.keyboard.press('Alt+r');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'precision');
    await page.keyboard.press('ArrowUp');
    assert.equal(await page.locator('#precision').inputValue(), '11');
    await page.close();
  });
});

describe('keep and share', () => {
  test('a link opens its set and method', async (t) => {
    const set = [{ x: 50, y: 100 }, { x: 133, y: 200 }, { x: 312, y: 150 }];
    for (const [fragment, method, link] of [
      ['#v=50,100;133,200;312,150&m=neville', 'neville', '#v=50,100;133,200;312,150&m=neville'],
      ['#v=312,150;50,100;133,200', 'lagrange', '#v=50,100;133,200;312,150&m=lagrange'],
      ['#m=newton&v=50,100;133,200;312,150', 'neville', '#v=50,100;133,200;312,150&m=neville'],
      ['#v=50%2C100%3B133,200;312,150&m=neville', 'neville', '#v=50,100;133,200;312,150&m=neville'],
    ]) {
      await t.test(fragment, async () => {
        const page = await openPage(browser.context, server.url, fragment);
        await assertPlotIs(page, set, { method });
        assert.equal(await page.locator('input[name="method"]:checked').getAttribute('value'), method === 'neville' ? '1' : '0');
        assert.equal(await page.locator('#points').inputValue(), '3');
        assert.equal(await linkOf(page), link);
        await page.close();
      });
    }
  });

  test('a refused link opens the start-up picture and says why', async (t) => {
    const links = {
      'outside the field': ['#v=5,5;100,100', 'outside the field'],
      'too close in x': ['#v=50,100;55,120', 'within 8 pixels in x'],
      'not a vertex': ['#v=abc', 'In "v=abc": line 1'],
      'an unknown method': ['#v=50,100&m=cubic', '"m=cubic" is not a method'],
      'an empty method': ['#v=50,100&m=', '"m=" is not a method'],
      'a repeated set': ['#v=50,100&v=60,100', '"v=60,100" repeats a part'],
      'a repeated method': ['#m=neville&v=50,100&m=lagrange', '"m=lagrange" repeats a part'],
      'an unknown part': ['#w=1', 'not a part'],
      'broken percent escape': ['#v=%E0%A4%A', 'not a well-formed'],
      'eleven vertices': ['#v=' + Array.from({ length: 11 }, (_, i) => `${20 + i * 30},100`).join(';'), 'line 11'],
    };
    for (const [name, [fragment, reason]] of Object.entries(links)) {
      await t.test(name, async () => {
        const page = await openPage(browser.context, server.url, fragment);
        assert.match(await messageText(page), new RegExp(reason));
        await assertPlotIs(page, []);
        assert.equal(await linkOf(page), START_LINK);
        await page.close();
      });
    }
  });

  test('a link changed in the address opens its set; a bad one changes nothing', async () => {
    const page = await openPage(browser.context, server.url);
    await page.evaluate(() => (location.hash = '#v=100,100;200,200'));
    await page.waitForFunction(() => location.hash === '#v=100,100;200,200&m=lagrange');
    await assertPlotIs(page, [{ x: 100, y: 100 }, { x: 200, y: 200 }]);
    await page.evaluate(() => (location.hash = '#v=100,100;105,200'));
    assert.match(await messageText(page), /within 8 pixels in x/);
    await assertPlotIs(page, [{ x: 100, y: 100 }, { x: 200, y: 200 }]);
    assert.equal(await linkOf(page), '#v=100,100;200,200&m=lagrange');
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, START_SET);
    await page.close();
  });

  test('Save downloads the vertex file; Open reads one back', async () => {
    const page = await openPage(browser.context, server.url);
    const download = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    const saved = await download;
    assert.match(saved.suggestedFilename(), /\.kurvano$/);
    const text = (await streamText(await saved.createReadStream()));
    assert.equal(text, '# Kurvano! vertex set: one X,Y a line\n30,189\n133,80\n264,190\n285,165\n380,200\n');

    await page.locator('#file-chooser').setInputFiles({
      name: 'arch.kurvano',
      mimeType: 'text/plain',
      buffer: Buffer.from('# an arch\r\n60,250\n  205,40   # top\n350,250'),
    });
    const arch = [{ x: 60, y: 250 }, { x: 205, y: 40 }, { x: 350, y: 250 }];
    await page.waitForFunction(() => location.hash.startsWith('#v=60,250'));
    await assertPlotIs(page, arch);

    // Saved again, the file keeps its name and its head comments.
    const again = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    const resaved = await again;
    assert.equal(resaved.suggestedFilename(), 'arch.kurvano');
    assert.equal(await streamText(await resaved.createReadStream()), '# an arch\n60,250\n205,40\n350,250\n');

    // Leaving asks first once the opened set has changed, and not before.
    const asksBeforeLeaving = () => page.evaluate(() => {
      const event = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(await asksBeforeLeaving(), false);
    await pointerTo(page, 300, 100);
    await page.mouse.down();
    await page.mouse.up();
    assert.equal(await asksBeforeLeaving(), true);
    await page.keyboard.press('Control+z');
    assert.equal(await asksBeforeLeaving(), false);

    // Ctrl+O asks for a file; a file dropped on the page opens as well.
    const chooser = page.waitForEvent('filechooser');
    await page.keyboard.press('Control+o');
    await chooser;
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.items.add(new File(['100,200\n300,60\n'], 'dropped.kurvano', { type: 'text/plain' }));
      document.getElementById('plot').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => location.hash.startsWith('#v=100,200'));
    await assertPlotIs(page, [{ x: 100, y: 200 }, { x: 300, y: 60 }]);
    await page.keyboard.press('Control+z');
    await assertPlotIs(page, arch);
    await page.close();
  });

  test('refused files and pastes say why and change nothing', async (t) => {
    const bad = {
      'too close in x': ['100,50\n108,200\n', 'line 2: 108,200 is within 8 pixels in x of 100,50 on line 1'],
      'not UTF-8': [Buffer.from([0x31, 0x30, 0x30, 0x2c, 0xff, 0x0a]), 'UTF-8'],
      'a sign': ['-100,50\n', "line 1: '-100,50': X and Y take no sign"],
      'no vertex': ['# nothing\n', 'no vertex: a vertex set holds 1 ... 10 vertices'],
      'larger than 64 KiB': ['#'.repeat(70 * 1024), 'larger than 64 KiB'],
      'a line too long': [`100,100${' '.repeat(300)}\n`, 'line 1: longer than 256 bytes'],
    };
    const page = await openPage(browser.context, server.url);
    for (const [name, [content, reason]] of Object.entries(bad)) {
      await t.test(`file: ${name}`, async () => {
        const before = await canvasPixels(page);
        await page.locator('#file-chooser').setInputFiles({ name: 'bad.kurvano', mimeType: 'text/plain', buffer: Buffer.from(content) });
        const text = await messageText(page);
        assert.match(text, /^The vertices could not be opened from bad\.kurvano:\n/);
        assert.ok(text.includes(reason), text);
        assert.ok((await canvasPixels(page)).equals(before));
        assert.equal(await linkOf(page), START_LINK);
      });
      if (Buffer.isBuffer(content)) continue; // a paste is text
      await t.test(`paste: ${name}`, async () => {
        const before = await canvasPixels(page);
        await paste(page, content);
        const text = await messageText(page);
        assert.match(text, /^The clipboard holds no vertex list that can be pasted:\n/);
        assert.ok(text.includes(reason), text);
        assert.ok((await canvasPixels(page)).equals(before));
        assert.equal(await linkOf(page), START_LINK);
      });
    }
    await t.test('paste: no text', async () => {
      await paste(page, '');
      assert.equal(await messageText(page), 'The clipboard holds no text to paste.');
      assert.equal(await linkOf(page), START_LINK);
    });
    await t.test('paste: a vertex list is taken, one undo step', async () => {
      await paste(page, '100,100\n200,150\n300,100\n');
      await assertPlotIs(page, [{ x: 100, y: 100 }, { x: 200, y: 150 }, { x: 300, y: 100 }]);
      await page.keyboard.press('Control+z');
      await assertPlotIs(page, START_SET);
    });
    await page.close();
  });

  test('Copy puts the picture and the vertex list with its exact formula on the clipboard', async () => {
    await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
    const page = await openPage(browser.context, server.url);
    await page.locator('#copy').click();
    await page.locator('#status').filter({ hasText: 'Copied' }).waitFor();
    const copied = await page.evaluate(async () => {
      const items = await navigator.clipboard.read();
      const types = items[0].types;
      const text = await (await items[0].getType('text/plain')).text();
      const png = new Uint8Array(await (await items[0].getType('image/png')).arrayBuffer());
      let binary = '';
      for (const byte of png) binary += String.fromCharCode(byte);
      return { types: [...types], text, png: btoa(binary) };
    });
    assert.ok(copied.types.includes('image/png'), copied.types.join(','));
    const picture = decodePng(Buffer.from(copied.png, 'base64'));
    assert.deepEqual([picture.width, picture.height], [410, 290]);
    assert.ok(picture.rgba.equals(renderedPixels([]).rgba), 'the copied picture is the plot');
    const vertexText = '# Kurvano! vertex set: one X,Y a line\n30,189\n133,80\n264,190\n285,165\n380,200\n';
    // The formula's comment lines as the engine writes them for the set
    // (formula.test.mjs holds them against kurvano-render's listing).
    const engine = await loadBuiltEngine();
    engine.start(vertexTextOf(START_SET));
    const comment = engine.formula('comment');
    assert.match(comment, /^# x\^4\t/);
    assert.equal(copied.text, `${vertexText}#\n${comment}`);
    await page.close();
  });
});

describe('help window', () => {
  test('F1 opens it; the speed test fills its three rows; Esc closes it', async () => {
    const page = await openPage(browser.context, server.url);
    await page.keyboard.press('F1');
    await page.locator('#help[open]').waitFor();
    assert.equal(await page.locator('#page-author').isVisible(), true);
    // The picture comes after the first plot: it is there once it has loaded.
    await page.waitForFunction(() => {
      const img = document.getElementById('author-picture');
      return img.complete && img.naturalWidth > 0;
    }, null, { timeout: 10000 });
    await page.keyboard.press('Alt+p');
    assert.deepEqual(await page.locator('#speed-test output').allTextContents(), ['???', '???', '???']);
    await page.keyboard.press('Enter'); // on the Program page, Enter runs the test
    await page.waitForFunction(() => document.getElementById('test-now').textContent === 'Test now' &&
      document.getElementById('count-newton').textContent !== '???', null, { timeout: 20000 });
    for (const count of await page.locator('#speed-test output').allTextContents())
      assert.match(count, /^[1-9][0-9]*$/);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#help').evaluate((d) => d.open), false);
    // Space closes it too, and presses nothing on the page.
    await page.keyboard.press('F1');
    await page.locator('#help[open]').waitFor();
    await page.keyboard.press('Space');
    assert.equal(await page.locator('#help').evaluate((d) => d.open), false);
    assert.equal(await linkOf(page), START_LINK);
    await page.close();
  });
});

describe('a drag and the loading', () => {
  test('while a vertex is dragged the link and the vertex list keep the set; the drop brings them up to date', async () => {
    const page = await openPage(browser.context, server.url, START_LINK);
    const listed = () => page.locator('#vertex-list li').allTextContents();
    const before = await listed();
    assert.ok(before.includes('[2] (133,80)'));
    await pointerTo(page, 133, 80);
    await page.mouse.down();
    for (const y of [90, 100, 110, 120]) await pointerTo(page, 133, y);
    assert.equal(await page.locator('#readout').textContent(), '[2] (133,120)');
    assert.equal(await linkOf(page), START_LINK);
    assert.deepEqual(await listed(), before);
    await page.mouse.up();
    const moved = START_SET.map((v) => (v.x === 133 ? { x: 133, y: 120 } : v));
    assert.equal(await linkOf(page), linkFragmentOf(moved, 'lagrange'));
    assert.ok((await listed()).includes('[2] (133,120)'));
    // The pointer moved on over the plot, no button held, changes neither.
    const description = await page.locator('#plot').getAttribute('aria-description');
    for (const [x, y] of [[200, 200], [300, 40], [60, 250]]) await pointerTo(page, x, y);
    assert.equal(await linkOf(page), linkFragmentOf(moved, 'lagrange'));
    assert.equal(await page.locator('#plot').getAttribute('aria-description'), description);
    assert.ok((await listed()).includes('[2] (133,120)'));
    await page.close();
  });

  test("the engine's code is fetched once: the module takes the page's early request", async () => {
    const page = await browser.context.newPage();
    const fetched = [];
    page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
    await page.goto(server.url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.deepEqual(fetched.filter((path) => path.endsWith('.wasm')), ['/kurvano-engine.wasm']);
    await page.close();
  });

  test('index.html names every module the page imports for fetching at once', () => {
    const dir = webDir;
    const imported = new Set();
    const visit = (name) => {
      if (imported.has(name)) return;
      imported.add(name);
      const source = readFileSync(join(dir, name), 'utf8');
      for (const m of source.matchAll(/^\s*(?:import|export)\s[^;]*?from\s+'\.\/([\w.-]+\.mjs)'/gm)) visit(m[1]);
    };
    visit('kurvano.mjs');
    imported.delete('kurvano.mjs');
    const html = readFileSync(join(dir, 'index.html'), 'utf8');
    const preloaded = [...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]);
    assert.ok(imported.has('kurvano-engine.mjs'), 'the walk follows imports through engine.mjs');
    assert.deepEqual([...preloaded].sort(), [...imported].sort());
  });
});

async function paste(page, text) {
  await page.evaluate((t) => {
    const data = new DataTransfer();
    if (t !== '') data.setData('text/plain', t);
    document.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
}

async function streamText(stream) {
  const chunks = [];
  for await (const chunk of stream) chunks.push(chunk);
  return Buffer.concat(chunks).toString('utf8');
}
