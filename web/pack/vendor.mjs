// The npm packages the page uses, bundled at build time into modules beside
// the page's own (a page loads nothing from elsewhere): the QR encoder.

import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { build } from 'esbuild';

// The package's own notice (its licence asks that copies keep it): the
// comment lines at the head of its module.
function noticeOf(file) {
  const lines = readFileSync(file, 'utf8').split('\n');
  const end = lines.findIndex((line) => !line.startsWith('//'));
  return lines.slice(0, end).join('\n');
}

export async function writeVendorModules(folder) {
  const source = createRequire(import.meta.url).resolve('qrcode-generator');
  const result = await build({
    stdin: { contents: "export { default } from 'qrcode-generator';", resolveDir: new URL('.', import.meta.url).pathname },
    bundle: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    banner: { js: noticeOf(source.replace(/\.js$/, '.mjs')) },
    write: false,
    logLevel: 'silent',
  });
  writeFileSync(join(folder, 'qrcode.mjs'), result.outputFiles[0].text);
  return ['qrcode.mjs'];
}
