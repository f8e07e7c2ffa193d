// The page on a phone, a tablet, a laptop and the phone turned: no sideways
// scrolling, every control in view, targets a finger can hit in the touch
// layouts, the plot crisp at a whole number of device pixels a plot pixel
// and equal to kurvano-render's picture; touch drags, long presses and the
// hint of a press that adds nothing; the spin fields as the window's; and
// the page in German and Polish.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  canvasPixels,
  DEVICES,
  differingPixels,
  launchBrowser,
  plotPointOnScreen,
  renderedPixels,
  serve,
  sorted,
  START_SET,
  touchOn,
  webDir,
} from './harness.mjs';


let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

async function openOn(options, fragment = '') {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(server.url + fragment);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  page.kurvanoErrors = errors;
  return { context, page };
}

async function assertPlotIs(page, vertices) {
  const expected = renderedPixels(vertices);
  const diff = differingPixels(await canvasPixels(page), expected.rgba, 410);
  assert.deepEqual(diff.slice(0, 8), [], `${diff.length} pixels differ from kurvano-render's picture`);
}

// The controls a student reaches on the page; the window's Exit only where
// the window's layout is.
const CONTROLS = ['#methods label', '#draw-vertex', 'label[for="points"]', '#points', 'label[for="precision"]', '#precision',
  '.spin-group .stepper', 'label.check', '#help-button', '#file-bar button', '#language'];
const TARGETS = ['#methods label', '#draw-vertex', '#points', '#precision', '.spin-group .stepper', 'label.check',
  '#help-button', '#file-bar button', '#language'];

async function boxesOf(page, selectors) {
  return page.evaluate((list) => list.flatMap((selector) => [...document.querySelectorAll(selector)].map((e) => {
    const r = e.getBoundingClientRect();
    return { selector, id: e.id || e.textContent.trim(), left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  })), selectors);
}

describe('every screen', () => {
  // name, touch layout, device pixels a plot pixel
  const profiles = [
    ['phone', true, 2],
    ['tablet', true, 3],
    ['laptop', false, 2],
    ['phone in landscape', true, 3],
  ];
  for (const [name, touchLayout, multiple] of profiles) {
    test(name, async () => {
      const { context, page } = await openOn(DEVICES[name]);
      const shown = await page.evaluate(() => ({
        scrollWidth: document.scrollingElement.scrollWidth,
        innerWidth: window.innerWidth,
        ratio: window.devicePixelRatio,
        touch: document.body.classList.contains('touch-layout'),
        h1: document.querySelectorAll('h1').length,
      }));
      assert.ok(shown.scrollWidth <= shown.innerWidth, `the page is ${shown.scrollWidth} px wide in ${shown.innerWidth}`);
      assert.equal(shown.touch, touchLayout, 'the layout');
      assert.equal(shown.h1, 1, 'one h1');

      // Every control lies within the width of the view and shows.
      for (const box of await boxesOf(page, CONTROLS)) {
        assert.ok(box.width > 0 && box.height > 0, `${box.selector} ${box.id} shows`);
        assert.ok(box.left >= 0 && box.right <= shown.innerWidth + 0.5, `${box.selector} ${box.id} within the width: ${box.left}..${box.right}`);
      }
      if (touchLayout) {
        const targets = await boxesOf(page, TARGETS);
        for (const t of targets) assert.ok(t.width >= 44 && t.height >= 44, `${t.selector} ${t.id} is ${t.width} x ${t.height}`);
        // 8 pixels at least between any two targets.
        for (let i = 0; i < targets.length; ++i)
          for (let j = i + 1; j < targets.length; ++j) {
            const [a, b] = [targets[i], targets[j]];
            const apart = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom);
            assert.ok(apart >= 7.9, `${a.selector} ${a.id} and ${b.selector} ${b.id} are ${apart} px apart`);
          }
      }

      // The plot: a whole number of device pixels a plot pixel, drawn crisp.
      const plot = await page.locator('#plot').boundingBox();
      assert.equal(Math.round(plot.width * shown.ratio), 410 * multiple, `plot width ${plot.width}`);
      assert.equal(Math.round(plot.height * shown.ratio), 290 * multiple, `plot height ${plot.height}`);
      assert.equal(await page.locator('#plot').evaluate((c) => getComputedStyle(c).imageRendering), 'pixelated');
      await assertPlotIs(page, START_SET);
      assert.deepEqual(page.kurvanoErrors, []);
      await context.close();
    });
  }

  test('below 410 pixels at ratio 1 the plot scales smoothly to the width', async () => {
    const { context, page } = await openOn({ viewport: { width: 320, height: 560 }, deviceScaleFactor: 1 });
    const plot = await page.locator('#plot').boundingBox();
    assert.ok(plot.width < 410 && plot.width > 250, `plot width ${plot.width}`);
    assert.ok(Math.abs(plot.width / plot.height - 410 / 290) < 0.01);
    assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= innerWidth));
    await context.close();
  });
});

describe('touch', () => {
  test('a finger grabs the vertex within reach, drags it without scrolling the page and drops it', async () => {
    const { context, page } = await openOn(DEVICES.phone);
    // A page taller than the view, scrolled part way, so that a drag that
    // scrolled it would show.
    await page.evaluate(() => {
      document.body.style.paddingBottom = '1500px';
      window.scrollTo(0, 40);
    });
    const scrolled = () => page.evaluate(() => [window.scrollX, window.scrollY]);
    const before = await scrolled();
    const touch = await touchOn(page);
    // 28 plot pixels (about 19 CSS pixels at this scale) below the vertex at
    // (133, 80): beyond the mouse's hit box, within a finger's reach.
    await touch('touchStart', 133, 108);
    await touch('touchMove', 140, 150);
    await touch('touchMove', 150, 200);
    // The readout names the held vertex above the finger.
    const readout = await page.locator('#readout').evaluate((r) => ({ text: r.textContent, bottom: r.offsetTop + r.offsetHeight }));
    assert.match(readout.text, /^\[2\] \(\d+,\d+\)$/);
    assert.ok(readout.bottom <= 200 - 20, `the readout ends at ${readout.bottom}, above the finger`);
    await touch('touchEnd');
    assert.deepEqual(await scrolled(), before, 'the page did not scroll');
    await assertPlotIs(page, sorted([...START_SET.filter((v) => v.x !== 133), { x: 150, y: 200 }]));
    assert.match(await page.locator('#announcer').textContent(), /\[2\] \(150,200\)/);
    await context.close();
  });

  test('a long press shows its progress and removes the vertex', async () => {
    const { context, page } = await openOn(DEVICES.phone);
    const touch = await touchOn(page);
    await touch('touchStart', 264, 190);
    await page.locator('#press-ring').waitFor({ state: 'visible' });
    await page.waitForFunction(() => !location.hash.includes('264,190'));
    assert.equal(await page.locator('#press-ring').isVisible(), false);
    await touch('touchEnd');
    await assertPlotIs(page, START_SET.filter((v) => v.x !== 264));
    await context.close();
  });

  test('a press in a taken column says why nothing was added; the plot has no context menu', async () => {
    const { context, page } = await openOn(DEVICES.phone);
    const touch = await touchOn(page);
    await touch('touchStart', 133, 260);
    await touch('touchEnd');
    const hint = page.locator('#hint');
    await hint.waitFor({ state: 'visible' });
    assert.equal(await hint.textContent(), 'Another vertex holds this column');
    await assertPlotIs(page, START_SET);
    const menuPrevented = await page.locator('#plot').evaluate((plot) => {
      const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      plot.dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(menuPrevented, true);
    const touchAction = await page.evaluate(() => [getComputedStyle(document.getElementById('plot')).touchAction, getComputedStyle(document.body).touchAction]);
    assert.deepEqual(touchAction, ['none', 'auto'], 'only the plot keeps the gestures');
    await context.close();
  });
});

describe('the spin fields', () => {
  test('take what the window takes, and are limited to their range when left', async (t) => {
    const { context, page } = await openOn(DEVICES.laptop);
    // field, typed, what it shows while typed, what it shows once left
    const cases = [
      ['#points', '25', '25', '10'],
      ['#points', 'abc', '', ''],
      ['#points', '7x', '7', '7'],
      ['#points', '123', '12', '10'],
      ['#points', '0', '0', '1'],
      ['#precision', '-3', '-3', '1'],
      ['#precision', '25', '25', '20'],
      ['#precision', '+4', '+4', '+4'],
    ];
    for (const [field, typed, typedShows, leftShows] of cases) {
      await t.test(`${field} "${typed}"`, async () => {
        await page.locator(field).fill('');
        await page.locator(field).focus();
        await page.keyboard.type(typed);
        assert.equal(await page.locator(field).inputValue(), typedShows);
        await page.locator('#help-button').focus();
        assert.equal(await page.locator(field).inputValue(), leftShows);
      });
    }
    await context.close();
  });

  test('Draw vertex takes the field within its range; the steppers stop at its ends', async () => {
    const { context, page } = await openOn(DEVICES.phone);
    await page.locator('#points').fill('99');
    await page.locator('#draw-vertex').tap();
    assert.equal(await page.locator('#points').inputValue(), '10');
    const link = await page.evaluate(() => location.hash);
    assert.equal(link.slice(3, link.indexOf('&')).split(';').length, 10);
    await page.locator('.points-group .stepper.up').tap();
    assert.equal(await page.locator('#points').inputValue(), '10');
    await page.locator('.points-group .stepper.down').tap();
    assert.equal(await page.locator('#points').inputValue(), '9');
    for (let k = 0; k < 12; ++k) await page.locator('.precision-group .stepper.down').tap();
    assert.equal(await page.locator('#precision').inputValue(), '1');
    await context.close();
  });
});

describe('the help as a dialog', () => {
  test('closes by its button, by Esc and by a tap outside; its pages tell of touch and keys', async () => {
    const { context, page } = await openOn(DEVICES.phone);
    const open = () => page.locator('#help').evaluate((d) => d.open);
    await page.locator('#help-button').tap();
    assert.equal(await open(), true);
    await page.locator('#tab-help').tap();
    assert.match(await page.locator('#usage-note').textContent(), /Long press - remove vertex/);
    await page.locator('#tab-keys').tap();
    assert.match(await page.locator('#keys-note').textContent(), /Insert - add a vertex/);
    await page.locator('#help-close').tap();
    assert.equal(await open(), false);
    await page.locator('#help-button').tap();
    await page.keyboard.press('Escape');
    assert.equal(await open(), false);
    await page.locator('#help-button').tap();
    const box = await page.locator('#help').boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, Math.min(box.y + box.height + 30, 630));
    assert.equal(await open(), false);
    // The dialog fits the phone's width.
    await page.locator('#help-button').tap();
    const shown = await page.locator('#help').boundingBox();
    assert.ok(shown.x >= 0 && shown.x + shown.width <= 360, `the help spans ${shown.x}..${shown.x + shown.width}`);
    await context.close();
  });
});

describe("the student's language", () => {
  // The English texts that a language's table translates into something
  // else: none of them may show.
  function englishTexts(language) {
    const table = JSON.parse(readFileSync(join(webDir, `lang-${language}.json`), 'utf8')).texts;
    const english = new Set();
    for (const context of ['kurvano::WebPage', 'kurvano::main_layout', 'kurvano::TForm2', 'kurvano::SpinEdit', 'kurvano::PlotAccessible'])
      for (const [source, translation] of Object.entries(table[context] ?? {})) {
        const plain = source.replace(/&(.)/g, '$1');
        const translated = (Array.isArray(translation) ? translation[0] : translation).replace(/&(.)/g, '$1');
        if (plain !== translated && !plain.includes('%')) english.add(plain);
      }
    return english;
  }

  // Every text the page shows or names: the main page and each help page.
  async function shownTexts(page) {
    const texts = [];
    const collect = () =>
      page.evaluate(() => {
        const out = [];
        for (const e of document.querySelectorAll('body *')) {
          if (e.closest('#language')) continue; // each language's own name
          const own = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('').trim();
          if (own) out.push(own);
          if (e.textContent.trim() && e.children.length <= 1 && e.querySelector('u')) out.push(e.textContent.trim());
          for (const a of ['title', 'aria-label', 'alt', 'aria-description']) if (e.getAttribute(a)) out.push(e.getAttribute(a));
        }
        for (const line of (document.getElementById('usage-note').textContent + '\n' + document.getElementById('keys-note').textContent).split('\n'))
          if (line.trim()) out.push(line.trim());
        return out;
      });
    texts.push(...(await collect()));
    return texts;
  }

  for (const [locale, language, open, method] of [
    ['de-DE', 'de', 'Öffnen…', 'Lagrange-Kurve, 5 Punkte: '],
    ['pl-PL', 'pl', 'Otwórz…', 'krzywa Lagrange, 5 punktów: '],
  ]) {
    test(locale, async () => {
      const { context, page } = await openOn({ ...DEVICES.laptop, locale });
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
      assert.equal(await page.locator('#open').textContent(), open);
      assert.ok((await page.locator('#plot').getAttribute('aria-description')).startsWith(method));
      const english = englishTexts(language);
      assert.ok(english.size > 40, `${english.size} English texts to look for`);
      const shown = await shownTexts(page);
      const left = shown.filter((text) => english.has(text));
      assert.deepEqual(left, [], 'English texts left');
      // A refusal in the language too.
      await page.evaluate(() => (location.hash = '#v=100,100;105,200'));
      await page.locator('#message[open]').waitFor();
      const message = await page.locator('#message-text').textContent();
      assert.ok(!message.includes('could not be opened') && !message.includes('within 8 pixels'), message);
      await page.locator('#message button').click();
      // The help's pages and the announcements.
      await page.keyboard.press('F1');
      const helpLeft = (await shownTexts(page)).filter((text) => english.has(text));
      assert.deepEqual(helpLeft, [], 'English texts left in the help');
      await page.keyboard.press('Escape');
      await page.locator('#plot').focus();
      await page.keyboard.press('Delete');
      assert.ok(!/removed/.test(await page.locator('#announcer').textContent()));
      await context.close();
    });
  }

  test('the language menu changes the page at once and is remembered', async () => {
    const { context, page } = await openOn(DEVICES.laptop);
    assert.equal(await page.locator('#draw-vertex').textContent(), 'Draw vertex');
    await page.locator('#language').selectOption('de');
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    assert.equal(await page.locator('#draw-vertex').textContent(), 'Würfeln');
    assert.equal(await page.locator('#draw-vertex u').textContent(), 'W');
    // The accelerator follows the caption: Alt+W draws, Alt+D no longer does.
    const before = await page.evaluate(() => location.hash);
    await page.keyboard.press('Alt+d');
    assert.equal(await page.evaluate(() => location.hash), before);
    await page.keyboard.press('Alt+w');
    assert.notEqual(await page.evaluate(() => location.hash), before);
    await page.reload();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.locator('#language').inputValue(), 'de');
    await context.close();
  });
});
