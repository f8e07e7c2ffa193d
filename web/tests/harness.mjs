// What the browser tests share: the built page served from build/web on a
// loopback port of its own, headless chromium from the PATH (never a
// downloaded browser), the built engine loaded in node, the desktop's
// kurvano-render, and PNG decoding.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { brotliCompressSync, constants as zlibConstants, gzipSync, inflateSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = process.env.KURVANO_WEB_DIR ?? join(root, 'build/web');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.mjs': 'text/javascript',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// Serves the built folder (or dir) on 127.0.0.1 and a free port. With
// compress, each file goes out as a host that compresses would send it: in
// brotli or gzip, whichever the browser accepts (brotli first), compressed
// ahead at the highest level, as a host keeps them, with Vary:
// Accept-Encoding.
export async function serve({ dir = webDir, compress = false } = {}) {
  const folder = resolve(dir);
  const packed = new Map();
  function encoded(file, encoding) {
    const key = `${encoding} ${file}`;
    if (!packed.has(key)) {
      const bytes = readFileSync(file);
      packed.set(
        key,
        encoding === 'br'
          ? brotliCompressSync(bytes, {
              params: { [zlibConstants.BROTLI_PARAM_QUALITY]: 11, [zlibConstants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
            })
          : gzipSync(bytes, { level: 9 }),
      );
    }
    return packed.get(key);
  }
  if (compress) {
    for (const name of readdirSync(folder, { withFileTypes: true }))
      if (name.isFile()) for (const encoding of ['br', 'gzip']) encoded(join(folder, name.name), encoding);
  }
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = join(folder, path === '/' ? 'index.html' : path);
    if (!file.startsWith(folder) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const headers = { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' };
    if (!compress) {
      response.writeHead(200, headers);
      response.end(readFileSync(file));
      return;
    }
    const accepted = String(request.headers['accept-encoding'] ?? '')
      .split(',')
      .map((part) => part.trim().split(';')[0]);
    const encoding = ['br', 'gzip'].find((e) => accepted.includes(e));
    headers.vary = 'Accept-Encoding';
    if (encoding) headers['content-encoding'] = encoding;
    response.writeHead(200, headers);
    response.end(encoding ? encoded(file, encoding) : readFileSync(file));
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' });
    if (found.status === 0 && found.stdout.trim()) return found.stdout.trim();
  }
  throw new Error('chromium is not on the PATH (scripts/setup installs it)');
}

// Headless chromium with a fresh empty profile; close() removes it.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'kurvano-web-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
    viewport: { width: 640, height: 420 },
    deviceScaleFactor: 1,
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Headless chromium for contexts of their own (a device's screen, touch or
// locale each); close() ends it.
export async function launchBrowser() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: ['--disable-gpu', '--disable-quic'] });
}

// The devices the page is tried on.
export const DEVICES = {
  phone: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  tablet: { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  laptop: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 },
  'phone in landscape': { viewport: { width: 640, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
};

// Where the page keeps a copy of unsaved work (keep.mjs).
export const RECOVERY_KEY = 'kurvano.unsaved';

// Opens the page (with an address fragment) and waits for the engine. The
// copy of unsaved work that another test left in the profile's storage is
// cleared first, at every load of the page, so that no offer to restore it
// stands in the way; keepRecoveryCopy leaves it.
export async function openPage(context, url, fragment = '', { keepRecoveryCopy = false } = {}) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  if (!keepRecoveryCopy) await page.addInitScript((key) => localStorage.removeItem(key), RECOVERY_KEY);
  await page.goto(url + fragment);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  page.kurvanoErrors = errors;
  return page;
}

// The canvas equals kurvano-render's picture of the set.
export async function assertPlotIs(page, vertices, options = {}) {
  const expected = renderedPixels(vertices, options);
  const actual = await canvasPixels(page);
  assert.equal(actual.length, expected.rgba.length);
  const diff = differingPixels(actual, expected.rgba, 410);
  assert.deepEqual(diff.slice(0, 8), [], `${diff.length} pixels differ from kurvano-render's picture`);
}

// The text of the message box, which is then closed.
export async function messageText(page) {
  await page.locator('#message[open]').waitFor();
  const text = await page.locator('#message-text').textContent();
  await page.locator('#message button').click();
  return text;
}

// The page's own form of a link to the set (in x order) and method.
export const linkFragmentOf = (vertices, method) => `#v=${vertices.map((v) => `${v.x},${v.y}`).join(';')}&m=${method}`;

// The canvas's RGBA bytes.
export async function canvasPixels(page) {
  // As base64: a plain array of half a million numbers is slow to hand over.
  const text = await page.evaluate(() => {
    const c = document.getElementById('plot');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(binary);
  });
  return Buffer.from(text, 'base64');
}

// The place on screen of plot pixel (x, y): the middle of its square.
export async function plotPointOnScreen(page, x, y) {
  const box = await page.locator('#plot').boundingBox();
  return { x: box.x + ((x + 0.5) * box.width) / 410, y: box.y + ((y + 0.5) * box.height) / 290 };
}

// The built page's engine in node, through the page's own wrapper
// (engine.mjs over kurvano-engine.mjs), for the texts it computes; its wasm
// bytes are handed over, and readout texts measure zero pixels. Each call
// starts a fresh engine.
export async function loadBuiltEngine() {
  const { loadEngine } = await import(pathToFileURL(join(webDir, 'engine.mjs')).href);
  return loadEngine(() => 0, { wasmBinary: readFileSync(join(webDir, 'kurvano-engine.wasm')) });
}

// A vertex text of the vertices, one "X,Y" line each.
export const vertexTextOf = (vertices) => vertices.map((v) => `${v.x},${v.y}\n`).join('');

export function kurvanoRender() {
  if (process.env.KURVANO_RENDER) return process.env.KURVANO_RENDER;
  for (const preset of ['ci', 'dev', 'asan', 'release']) {
    const path = join(root, 'build', preset, 'tools/kurvano-render');
    if (existsSync(path)) return path;
  }
  throw new Error('kurvano-render is not built (cmake --build --preset ci)');
}

// kurvano-render's picture of a set ([] for the start-up one) as RGBA bytes.
export function renderedPixels(vertices, { method = 'lagrange', step = 1 } = {}) {
  const args = ['--method', method, '--step', String(step), '-o', '-', ...vertices.map((v) => `${v.x},${v.y}`)];
  const png = execFileSync(kurvanoRender(), args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return decodePng(png);
}

export function renderedFormula(vertices) {
  return execFileSync(kurvanoRender(), ['--formula', ...vertices.map((v) => `${v.x},${v.y}`)], {
    encoding: 'utf8',
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
}

// A PNG of 8-bit RGB or RGBA, not interlaced, as RGBA bytes.
export function decodePng(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 6))
        throw new Error(`unexpected PNG form: depth ${depth}, colour ${colour}`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; ++i) {
      const x = raw[y * (stride + 1) + 1 + i];
      const a = i >= channels ? rows[y * stride + i - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + i] : 0;
      const c = y > 0 && i >= channels ? rows[(y - 1) * stride + i - channels] : 0;
      let p;
      if (filter === 0) p = 0;
      else if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c;
        const pa = Math.abs(e - a);
        const pb = Math.abs(e - b);
        const pc = Math.abs(e - c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else throw new Error(`bad PNG filter ${filter}`);
      rows[y * stride + i] = (x + p) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let k = 0; k < width * height; ++k) {
    for (let ch = 0; ch < 3; ++ch) rgba[k * 4 + ch] = rows[k * channels + ch];
    rgba[k * 4 + 3] = channels === 4 ? rows[k * channels + 3] : 255;
  }
  return { width, height, rgba };
}

// Pixels that differ, as "(x,y)" texts.
export function differingPixels(a, b, width) {
  const out = [];
  for (let k = 0; k < a.length / 4; ++k) {
    const x = k % width;
    const y = Math.floor(k / width);
    if (a.readUInt32BE(k * 4) !== b.readUInt32BE(k * 4)) out.push(`(${x},${y})`);
  }
  return out;
}

export function listDir(dir) {
  return readdirSync(dir);
}

// The start-up picture's vertices, and a set in x order.
export const START_SET = [
  { x: 30, y: 189 },
  { x: 133, y: 80 },
  { x: 264, y: 190 },
  { x: 285, y: 165 },
  { x: 380, y: 200 },
];
export const sorted = (vertices) => [...vertices].sort((a, b) => a.x - b.x);

// A finger on the page's emulated touch screen: touch(type, x, y) with the
// plot's pixel under it (no place for 'touchEnd').
export async function touchOn(page) {
  const cdp = await page.context().newCDPSession(page);
  return async (type, x, y) => {
    const p = type === 'touchEnd' ? null : await plotPointOnScreen(page, x, y);
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
  };
}
