// One drag frame of the page, measured in the page itself: ten vertices,
// vertex 4 grabbed and moved back and forth inside its bounds, Precision 1.
// A frame is the page's pointer-move handler: the engine's drag step and the
// picture put on the canvas. Shared by drag-frame.mjs and phone.mjs.

import { openPage } from '../tests/harness.mjs';

export const VERTICES = '30,189;56,184;70,156;133,80;194,157;228,200;264,190;285,165;354,120;380,178';
export const METHODS = ['lagrange', 'neville'];

// page: a page already open on the set; the best of the repetitions, in
// microseconds a frame.
export async function frameMicros(page, { frames = 640, repetitions = 10 } = {}) {
  await page.locator('#precision').fill('1');
  return page.evaluate(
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
    { frames, repetitions },
  );
}

export async function browserFrameMicros(context, url, method) {
  const page = await openPage(context, url, `#v=${VERTICES}&m=${method}`);
  const best = await frameMicros(page);
  await page.close();
  return best;
}
