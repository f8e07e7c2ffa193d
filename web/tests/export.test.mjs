// The page's Export menu against kurvano-render: the engine's SVG and
// pgfplots files are the desktop's byte for byte (in node, and as the page
// downloads them), the PNG picture at a whole scale is kurvano-render's
// picture with every pixel an N × N square, and the worksheet that the
// browser prints (here through its own PDF of the print stylesheet) holds
// the vertex table, the formula and the plot alone, readable by pdftotext.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  decodePng,
  kurvanoRender,
  launch,
  linkFragmentOf,
  loadBuiltEngine,
  openPage,
  renderedFormula,
  renderedPixels,
  serve,
  vertexTextOf,
} from './harness.mjs';

const sets = {
  'one vertex': { vertices: [[200, 150]], method: 'lagrange' },
  'two vertices by Neville': { vertices: [[50, 100], [350, 200]], method: 'neville' },
  'ten vertices at the edges, far outside the plot': {
    vertices: [[10, 10], [50, 280], [90, 10], [130, 280], [170, 10], [210, 280], [250, 10], [290, 280], [330, 10], [400, 280]],
    method: 'lagrange',
  },
};
const verticesOf = (name) => sets[name].vertices.map(([x, y]) => ({ x, y }));

// kurvano-render's file of the set in the format, as text.
function rendered(vertices, method, format, more = []) {
  return execFileSync(
    kurvanoRender(),
    ['--method', method, '--format', format, ...more, '-o', '-', ...vertices.map((v) => `${v.x},${v.y}`)],
    { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } },
  );
}

describe('the engine', () => {
  let engine;
  before(async () => {
    engine = await loadBuiltEngine();
  });

  test('writes the SVG and pgfplots files that kurvano-render writes', async (t) => {
    for (const name of Object.keys(sets)) {
      await t.test(name, () => {
        const { method } = sets[name];
        const vertices = verticesOf(name);
        engine.start(vertexTextOf(vertices));
        engine.selectMethod(method === 'neville' ? 1 : 0);
        assert.equal(engine.exportFile('svg'), rendered(vertices, method, 'svg'));
        assert.equal(engine.exportFile('tikz'), rendered(vertices, method, 'tikz'));
        assert.equal(engine.exportFile('tikz-picture'), rendered(vertices, method, 'tikz', ['--tikz-picture']));
        // With the Working view's overlays and mathematical orientation on,
        // as kurvano-render draws and writes them.
        engine.working.setOverlays(true, true, true);
        assert.equal(engine.exportFile('svg'), rendered(vertices, method, 'svg', ['--overlay', 'basis,newton']));
        assert.equal(engine.exportFile('tikz'), rendered(vertices, method, 'tikz', ['--orientation', 'math']));
        engine.working.setOverlays(false, false, false);
      });
    }
  });
});

describe('the page', () => {
  let server;
  let browser;
  let folder;
  before(async () => {
    server = await serve();
    browser = await launch();
    folder = mkdtempSync(join(tmpdir(), 'kurvano-export-'));
  });
  after(async () => {
    await browser?.close();
    server?.close();
    if (folder) rmSync(folder, { recursive: true, force: true });
  });

  async function openWith(name) {
    const { method } = sets[name];
    return openPage(browser.context, server.url, linkFragmentOf(verticesOf(name), method));
  }

  // Chooses the menu's item and returns the downloaded file's name and bytes.
  async function downloaded(page, item) {
    await page.locator('#export').click();
    const [file] = await Promise.all([page.waitForEvent('download'), page.locator(item).click()]);
    return { name: file.suggestedFilename(), bytes: readFileSync(await file.path()) };
  }

  test('downloads the SVG and pgfplots files of the set on the plot', async () => {
    const name = 'two vertices by Neville';
    const page = await openWith(name);
    const svg = await downloaded(page, '#export-svg');
    assert.equal(svg.name, 'kurvano.svg');
    assert.equal(svg.bytes.toString('utf8'), rendered(verticesOf(name), 'neville', 'svg'));
    const tex = await downloaded(page, '#export-tikz');
    assert.equal(tex.name, 'kurvano.tex');
    assert.equal(tex.bytes.toString('utf8'), rendered(verticesOf(name), 'neville', 'tikz'));
    assert.equal(await page.locator('#export-menu').isHidden(), true, 'the menu closes after a choice');
    assert.deepEqual(page.kurvanoErrors, []);
  });

  test('the PNG picture at a whole scale is the plot with every pixel a square', async () => {
    const name = 'ten vertices at the edges, far outside the plot';
    const page = await openWith(name);
    const expected = renderedPixels(verticesOf(name));
    for (const scale of [1, 3, 8]) {
      await page.locator('#export').click();
      await page.locator('#export-scale').selectOption(String(scale));
      const [file] = await Promise.all([page.waitForEvent('download'), page.locator('#export-png').click()]);
      assert.equal(file.suggestedFilename(), scale === 1 ? 'kurvano.png' : `kurvano@${scale}x.png`);
      const picture = decodePng(readFileSync(await file.path()));
      assert.equal(picture.width, 410 * scale);
      assert.equal(picture.height, 290 * scale);
      let differing = 0;
      for (let y = 0; y < picture.height; ++y)
        for (let x = 0; x < picture.width; ++x) {
          const a = (y * picture.width + x) * 4;
          const b = (Math.floor(y / scale) * 410 + Math.floor(x / scale)) * 4;
          for (let c = 0; c < 3; ++c) if (picture.rgba[a + c] !== expected.rgba[b + c]) ++differing;
        }
      assert.equal(differing, 0, `×${scale}: channels that differ from kurvano-render's picture`);
    }
  });

  test('the printed worksheet holds the plot, the vertex table and the formula alone', async () => {
    const name = 'ten vertices at the edges, far outside the plot';
    const page = await openWith(name);
    // The browser's print dialog is not opened here; the print stylesheet
    // is what the page's own PDF shows.
    await page.evaluate(() => {
      window.printed = 0;
      window.print = () => ++window.printed;
    });
    await page.locator('#export').click();
    await page.locator('#export-print').click();
    assert.equal(await page.evaluate(() => window.printed), 1);
    assert.equal(await page.locator('#worksheet svg polyline').count(), 1);
    const pdf = join(folder, 'sheet.pdf');
    writeFileSync(pdf, await page.pdf({ format: 'A4' }));
    execFileSync('qpdf', ['--check', pdf]);
    const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    verticesOf(name).forEach((v, k) =>
      assert.match(text, new RegExp(`\\b${k + 1}\\s+${v.x}\\s+${v.y}\\b`), `vertex ${k + 1} in the table`),
    );
    const formula = renderedFormula(verticesOf(name)).trimEnd().split('\n').pop();
    assert.ok(text.replace(/\s/g, '').includes(formula.replace(/\s/g, '')), 'the formula');
    assert.doesNotMatch(text, /Undo|Draw vertex|Language/, 'the controls are not printed');
    assert.deepEqual(page.kurvanoErrors, []);
  });

  test('Escape closes the menu and the texts follow the language', async () => {
    const page = await openWith('one vertex');
    await page.locator('#export').click();
    assert.equal(await page.locator('#export-menu').isVisible(), true);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#export-menu').isHidden(), true);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'export');
    await page.locator('#language').selectOption('de');
    // The language's table comes first, then the texts change.
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    await page.waitForFunction(() => document.getElementById('export-svg').textContent === 'SVG-Bild (.svg)');
    assert.equal(await page.locator('#export').textContent(), 'Exportieren');
  });
});
