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
import { launch, root, serve } from '../tests/harness.mjs';
import { browserFrameMicros, METHODS } from './frame.mjs';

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
