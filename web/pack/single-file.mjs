// The single-file page: the built folder's index.html with everything it
// loads carried inside, so that it works opened from any folder (file://),
// where a browser loads neither modules nor the engine's code from beside
// the page. Each module script becomes one bundle of its whole import graph
// (whatever modules the page imports, by esbuild), each style sheet a style
// element, each picture the page names a data address; the files its
// scripts fetch (the engine's code, the language tables) go into a table
// that packed.mjs reads and that answers fetch() for their names.

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const TYPES = {
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.json': 'application/json',
};
// The page's own code and style are bundled; these never go into the table.
const BUNDLED = new Set(['.html', '.mjs', '.js', '.css', '.webmanifest']);

const dataAddress = (bytes, type) => `data:${type};base64,${bytes.toString('base64')}`;
const typeOf = (name) => TYPES[extname(name)] ?? 'application/octet-stream';

// A text inside a script element must not end it early.
const scriptText = (text) => text.replace(/<\/(script)/gi, '<\\/$1').replace(/<!--/g, '<\\!--');

// The folder's files that the page may ask for, less the pictures that only
// an installed web app's manifest names (its icons).
function carriedFiles(folder) {
  const names = readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.isFile() && !BUNDLED.has(extname(entry.name)))
    .map((entry) => entry.name);
  const manifestIcons = new Set();
  for (const name of readdirSync(folder).filter((n) => n.endsWith('.webmanifest'))) {
    const manifest = JSON.parse(readFileSync(join(folder, name), 'utf8'));
    for (const icon of manifest.icons ?? []) manifestIcons.add(icon.src);
  }
  return names.filter((name) => !manifestIcons.has(name));
}

const attribute = (tag, name) => new RegExp(`\\s${name}="([^"]*)"`).exec(tag)?.[1] ?? null;

async function bundle(folder, entry) {
  const result = await build({
    entryPoints: [join(folder, entry)],
    bundle: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    write: false,
    logLevel: 'silent',
  });
  return result.outputFiles[0].text;
}

export async function packSingleFile(folder, outName = 'kurvano.html') {
  const files = carriedFiles(folder);
  const bytesOf = new Map(files.map((name) => [name, readFileSync(join(folder, name))]));
  const inline = (text) =>
    text.replace(/((?:src|href|data-src)=")([^"#?]+)"/g, (whole, head, name) =>
      bytesOf.has(name) ? `${head}${dataAddress(bytesOf.get(name), typeOf(name))}"` : whole,
    );
  const inlineCss = (css) =>
    css.replace(/url\((["']?)([^"')#?]+)\1\)/g, (whole, quote, name) =>
      bytesOf.has(name) ? `url("${dataAddress(bytesOf.get(name), typeOf(name))}")` : whole,
    );

  let html = readFileSync(join(folder, 'index.html'), 'utf8');
  // Hints and the manifest would be requests that a folder cannot answer.
  html = html.replace(/<link\s[^>]*rel="(?:preload|modulepreload|manifest)"[^>]*>\n?/g, '');
  // The markup's pictures, before any script or style text comes in.
  html = inline(html);
  const sheets = [...html.matchAll(/<link\s[^>]*rel="stylesheet"[^>]*>/g)];
  for (const [tag] of sheets) {
    const css = inlineCss(readFileSync(join(folder, attribute(tag, 'href')), 'utf8'));
    html = html.replace(tag, () => `<style>\n${css.replace(/<\/(style)/gi, '<\\/$1')}</style>`);
  }
  const scripts = [...html.matchAll(/<script\s[^>]*type="module"[^>]*src="[^"]*"[^>]*><\/script>/g)];
  if (scripts.length === 0) throw new Error('index.html has no module script to bundle');
  for (const [tag] of scripts) {
    const code = await bundle(folder, attribute(tag, 'src'));
    html = html.replace(tag, () => `<script type="module">${scriptText(code)}</script>`);
  }

  const table = Object.fromEntries(files.map((name) => [name, { type: typeOf(name), data: bytesOf.get(name).toString('base64') }]));
  const server = readFileSync(fileURLToPath(new URL('packed-fetch.js', import.meta.url)), 'utf8');
  const head = `<script>globalThis.kurvanoPackedFiles=${JSON.stringify(table)};\n${scriptText(server)}</script>\n`;
  const at = html.indexOf('<script');
  html = html.slice(0, at) + head + html.slice(at);
  writeFileSync(join(folder, outName), html);
  return { name: outName, bytes: Buffer.byteLength(html) };
}
