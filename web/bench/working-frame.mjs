// One drag frame of the page with the Working panel open and folded away,
// side by side in one run: the ten vertices of drag-frame.mjs (where a step
// of the panel costs more than its 2 ms budget, and the panel waits for the
// drop after the first step) and three (where it follows every step).
//
//   node bench/working-frame.mjs          (after ./scripts/web --build-only)

import { launch, openPage, serve } from '../tests/harness.mjs';
import { frameMicros, VERTICES } from './frame.mjs';

const SETS = { ten: VERTICES, three: '30,189;133,80;380,178' };

const server = await serve();
const browser = await launch();
try {
  console.log('One drag frame, Lagrange, Precision 1, panel open and folded (best of ten repetitions, three rounds)');
  for (const [name, vertices] of Object.entries(SETS)) {
    const best = { open: Infinity, folded: Infinity };
    for (let round = 0; round < 3; ++round) {
      for (const state of ['open', 'folded']) {
        const page = await openPage(browser.context, server.url, `#v=${vertices}&m=lagrange`);
        await page.setViewportSize({ width: 1280, height: 800 });
        if (state === 'folded') await page.click('#working-toggle');
        best[state] = Math.min(best[state], await frameMicros(page, { frames: 128 }));
        await page.close();
      }
    }
    console.log(`  ${name.padEnd(6)} open ${best.open.toFixed(1).padStart(7)} us   folded ${best.folded.toFixed(1).padStart(7)} us   ratio ${(best.open / best.folded).toFixed(2)}`);
  }
} finally {
  await browser.close();
  server.close();
}
