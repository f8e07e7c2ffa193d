// The Working panel: its texts are kurvano-render's (the forms, the
// tableau), its tables have row and column headers, it follows a drag, the
// overlays draw the picture kurvano-render draws with --overlay, the
// orientation turns the numbers, and a lesson set is one undo step.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import {
  canvasPixels,
  decodePng,
  differingPixels,
  kurvanoRender,
  launch,
  linkFragmentOf,
  openPage,
  plotPointOnScreen,
  serve,
} from './harness.mjs';

const ARCH = [
  { x: 50, y: 100 },
  { x: 133, y: 200 },
  { x: 312, y: 150 },
];

function render(args) {
  return execFileSync(kurvanoRender(), args, { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
}
const points = (vertices) => vertices.map((v) => `${v.x},${v.y}`);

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

async function openWith(vertices, viewport = { width: 1280, height: 800 }) {
  const page = await openPage(browser.context, server.url, linkFragmentOf(vertices, 'lagrange'));
  await page.setViewportSize(viewport);
  await page.locator('#working').waitFor();
  return page;
}

test('every form is the text kurvano-render prints, in either orientation', async () => {
  const page = await openWith(ARCH);
  for (const orientation of ['screen', 'math']) {
    await page.selectOption('#working-orientation', orientation === 'math' ? '1' : '0');
    for (const form of ['expanded', 'lagrange', 'newton']) {
      const expected = render(['--formula', '--form', form, '--orientation', orientation, ...points(ARCH)])
        .trimEnd()
        .split('\n')
        .pop();
      const shown = await page.locator(`.working-form[data-form="${form}"] .formula`).getAttribute('aria-label');
      assert.equal(shown, expected, `${form} ${orientation}`);
    }
  }
  assert.deepEqual(page.kurvanoErrors, []);
  await page.close();
});

test('the tableau at the pointer is the one of kurvano-render --tableau, the last entry marked', async () => {
  const page = await openWith(ARCH);
  const at = await plotPointOnScreen(page, 100, 40);
  await page.mouse.move(at.x, at.y);
  await page.locator('#neville-table caption', { hasText: 'x = 100' }).waitFor();
  const lines = render(['--tableau', '100', ...points(ARCH)]).trimEnd().split('\n').slice(2, -1);
  // Each tableau line is "P[i..j] exact decimal 80-bit": the cell of P[i..j]
  // shows the exact value and the 80-bit one.
  const cells = await page.$$eval('#neville-table tbody tr', (rows) =>
    rows.map((row) => [...row.querySelectorAll('td')].map((td) => td.innerText.replace(/\s+/g, ' ').trim())),
  );
  for (const line of lines) {
    const [name, exact, , drawn] = line.split('\t');
    const [first, last] = name.slice(2, -1).split('..').map(Number);
    const cell = cells[first][(last ?? first) - first];
    const [num, den] = exact.split('/');
    assert.equal(cell, den ? `${num} ${den} ${drawn}` : `${num} ${drawn}`, name);
  }
  await page.locator('#working-marker:not([hidden])').waitFor();
  const marker = await page.locator('#working-marker').evaluate((m) => [m.style.left, m.style.top]);
  assert.deepEqual(marker, ['100px', '170px']); // p(100) = 169.59 is drawn at row 170
  await page.close();
});

test('in mathematical orientation the readout counts y upwards too', async () => {
  const page = await openWith(ARCH);
  const at = await plotPointOnScreen(page, 133, 200);
  await page.mouse.move(at.x, at.y);
  assert.equal(await page.locator('#readout').innerText(), '[2] (133,200)');
  await page.selectOption('#working-orientation', '1');
  await page.mouse.move(at.x + 1, at.y);
  assert.equal(await page.locator('#readout').innerText(), '[2] (133,89)');
  await page.close();
});

test('the tables read as tables: column and row headers', async () => {
  const page = await openWith(ARCH);
  for (const table of ['#dd-table', '#neville-table', '#basis-table']) {
    const { columns, rows } = await page.$eval(table, (t) => ({
      columns: t.querySelectorAll('thead th[scope="col"]').length,
      rows: t.querySelectorAll('tbody th[scope="row"]').length,
    }));
    assert.ok(columns >= 4, `${table}: ${columns} column headers`);
    assert.equal(rows, 3, table);
  }
  // The divided differences' top row is marked as the Newton coefficients.
  const top = await page.$$eval('#dd-table td.newton', (cells) => cells.map((c) => c.innerText.replace(/\s+/g, ' ')));
  assert.deepEqual(top, ['100', '100 83', '− 11025 1946267']);
  await page.close();
});

// (Whether the steps of a drag are shown as they come depends on what a
// step costs on the machine; the drop always is.)
test('after a drag the tables are those of the dropped set, and the basis sums to 1', async () => {
  const page = await openWith(ARCH);
  const from = await plotPointOnScreen(page, 133, 200);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  const to = await plotPointOnScreen(page, 140, 120);
  await page.mouse.move(to.x, to.y, { steps: 4 });
  await page.mouse.up();
  const rows = await page.$$eval('#dd-table tbody tr', (all) => all.map((row) => row.innerText.replace(/\s+/g, ' ').trim()));
  // f[50, 140] = (120 - 100) / 90 = 2/9; f[140, 312] = 30/172 = 15/86.
  assert.deepEqual(rows, ['50 100 2 9 − 37 202788', '140 120 15 86', '312 150']);
  assert.equal(await page.locator('#basis-table tfoot td').first().innerText(), '1');
  await page.close();
});

test('the overlays draw what kurvano-render draws with --overlay; off, the plain picture', async () => {
  const page = await openWith(ARCH);
  const plain = await canvasPixels(page);
  await page.check('#working-basis');
  await page.check('#working-newton');
  const expected = decodePng(
    execFileSync(kurvanoRender(), ['--overlay', 'basis', '--overlay', 'newton', '-o', '-', ...points(ARCH)], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
    }),
  );
  const drawn = await canvasPixels(page);
  assert.deepEqual(differingPixels(drawn, expected.rgba, 410).slice(0, 8), []);
  await page.uncheck('#working-basis');
  await page.uncheck('#working-newton');
  assert.deepEqual(differingPixels(await canvasPixels(page), plain, 410).slice(0, 8), []);
  await page.close();
});

test('a lesson set is one undo step', async () => {
  const page = await openWith(ARCH);
  await page.selectOption('#working-lesson', '1'); // Runge at Chebyshev nodes
  await page.click('#working-lesson-show');
  // Points follows the set of the link: three Chebyshev nodes.
  assert.equal(await page.evaluate(() => location.hash), '#v=53,240;205,50;357,240&m=lagrange');
  await page.click('#undo');
  assert.equal(await page.evaluate(() => location.hash), linkFragmentOf(ARCH, 'lagrange'));
  await page.close();
});

test('on a phone the panel lies below the plot and its controls, within the screen', async () => {
  const page = await openWith(ARCH, { width: 360, height: 640 });
  const panel = await page.locator('#working').boundingBox();
  const plot = await page.locator('#plot').boundingBox();
  assert.ok(panel.y >= plot.y + plot.height, 'below the plot');
  assert.ok(panel.x >= 0 && panel.x + panel.width <= 360 + 0.5, 'within the width');
  const scrolls = await page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth);
  assert.equal(scrolls, false);
  await page.close();
});
