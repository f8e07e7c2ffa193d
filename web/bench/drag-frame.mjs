// One drag frame of the page in headless chromium: ten vertices, vertex 4
// grabbed and moved back and forth inside its bounds, Precision 1, Lagrange
// and Neville. A frame is the page's pointer-move handler: the engine's drag
// step and the picture put on the canvas. Printed beside the desktop's drag
// step with its repaint (drag_bench's DragStepRepainted, run in the same
// call when built: ./scripts/bench builds it) and their ratio.
//
//   node bench/drag-frame.mjs          (after ./scripts/web --build-only)

import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { launch, openPage, root, serve } from '../tests/harness.mjs';

const VERTICES = '30,189;56,184;70,156;133,80;194,157;228,200;264,190;285,165;354,120;380,178';
const METHODS = ['lagrange', 'neville'];
const FRAMES = 640;
const REPETITIONS = 10;

async function browserFrameMicros(context, url, method) {
  const page = await openPage(context, url, `#v=${VERTICES}&m=${method}`);
  await page.locator('#precision').fill('1');
  const best = await page.evaluate(
    ({ frames, repetitions }) => {
      const plot = document.getElementById('plot');
      const box = plot.getBoundingClientRect();
      const at = (x, y) => ({
        clientX: box.left + ((x + 0.5) * box.width) / 410,
        clientY: box.top + ((y + 0.5) * box.height) / 290,
        pointerId: 1,
        pointerType: 'mouse',
        bubbles: true,
      });
      // Grab vertex 4 at (133, 80), as the desktop benchmark holds it.
      plot.dispatchEvent(new PointerEvent('pointerdown', { ...at(133, 80), button: 0, buttons: 1 }));
      if (plot.style.cursor !== 'move') throw new Error('the press grabbed no vertex');
      let bestMicros = Infinity;
      for (let r = 0; r < repetitions; ++r) {
        const start = performance.now();
        for (let n = 0; n < frames; ++n) {
          const k = (n + 1) % 64;
          plot.dispatchEvent(new PointerEvent('pointermove', { ...at(90 + k, 40 + 3 * k), buttons: 1 }));
        }
        bestMicros = Math.min(bestMicros, ((performance.now() - start) * 1000) / frames);
      }
      plot.dispatchEvent(new PointerEvent('pointerup', { ...at(133, 80), button: 0, buttons: 0 }));
      return bestMicros;
    },
    { frames: FRAMES, repetitions: REPETITIONS },
  );
  await page.close();
  return best;
}

// The desktop's figure per method in microseconds, or null when not built.
function desktopFrameMicros() {
  const bench = join(root, 'build/bench/bench/drag_bench');
  if (!existsSync(bench)) return null;
  const json = execFileSync(
    bench,
    ['--benchmark_filter=DragStepRepainted/precision:1/', '--benchmark_format=json', '--benchmark_repetitions=10'],
    { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'pipe', 'ignore'] },
  );
  const runs = JSON.parse(json).benchmarks.filter((b) => b.run_type === 'iteration');
  return METHODS.map((_, method) => {
    const mine = runs.filter((b) => b.name.includes(`method:${method}`));
    const scale = { ns: 1e-3, us: 1, ms: 1e3 };
    return Math.min(...mine.map((b) => b.real_time * scale[b.time_unit]));
  });
}

const server = await serve();
const browser = await launch();
try {
  const desktop = desktopFrameMicros();
  console.log('One drag frame, ten vertices, Precision 1 (best of ten repetitions of 640 frames)');
  for (const [index, method] of METHODS.entries()) {
    const web = await browserFrameMicros(browser.context, server.url, method);
    let line = `  ${method.padEnd(9)} browser ${web.toFixed(1).padStart(7)} us`;
    if (desktop) line += `   desktop ${desktop[index].toFixed(1).padStart(7)} us   ratio ${(web / desktop[index]).toFixed(2)}`;
    console.log(line);
  }
  if (!desktop) console.log('  (no desktop figure: ./scripts/bench builds build/bench/bench/drag_bench)');
} finally {
  await browser.close();
  server.close();
}
