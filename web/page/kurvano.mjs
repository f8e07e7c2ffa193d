// The page: the plot drawn from the engine's picture, the main window's
// controls beside it, editing with the pointer, undo and redo, the set's
// link in the address and the whole-number scaling; keeping the set
// (keep.mjs), the keys (keys.mjs) and the help window (help.mjs) are set up
// from here.

import { buildControls } from './controls.mjs';
import { loadEngine, PLOT_HEIGHT, PLOT_WIDTH } from './engine.mjs';
import { guarded, setFailureReport } from './guard.mjs';
import { openHelp, setUpHelp } from './help.mjs';
import { setUpKeeping } from './keep.mjs';
import { setUpKeys } from './keys.mjs';
import { linkFragment, parseFragment } from './link.mjs';

const CURSORS = ['crosshair', 'default', 'pointer', 'move'];
const LONG_PRESS_MS = 500;
const LONG_PRESS_SLOP = 4; // pixels a touch may wander and still be held still

const $ = (id) => document.getElementById(id);
const plot = $('plot');
const context = plot.getContext('2d');
const readoutElement = $('readout');
const readoutFont = getComputedStyle(readoutElement).font;
const measureContext = document.createElement('canvas').getContext('2d');

function measureReadoutText(text) {
  measureContext.font = readoutFont;
  return Math.round(measureContext.measureText(text).width);
}

function reportFailure(error) {
  console.error(error);
  showMessage(`Something went wrong: ${error && error.message ? error.message : error}`);
}
setFailureReport(reportFailure);

const messageDialog = $('message');
export function showMessage(text) {
  $('message-text').textContent = text;
  if (!messageDialog.open) messageDialog.showModal();
}

let engine;
try {
  engine = await loadEngine(measureReadoutText);
} catch (error) {
  $('status').textContent = `The curve engine could not be started in this browser: ${error.message ?? error}`;
  throw error;
}
const layout = engine.layout();
let writtenFragment = '';

// ---- The start: the set and method of the address, else the start-up picture.

const startLink = parseFragment(location.hash);
let startRefusal = startLink.error ?? null;
let startText = null;
if (!startRefusal && startLink.text !== null) {
  const refusal = engine.read(new TextEncoder().encode(startLink.text));
  if (refusal) startRefusal = refusal;
  else startText = startLink.text;
}
if (!startRefusal && startLink.method !== null) engine.selectMethod(startLink.method);
engine.start(startRefusal ? null : startText);
if (startRefusal) engine.selectMethod(0);

const windowElement = $('window');
const controls = buildControls(windowElement, layout, {
  method: engine.method(),
  points: engine.points(),
  precision: engine.precision(),
  showPos: true,
});
controls.methodInputs[engine.method()].focus();

// ---- Showing what the engine did.

function show() {
  const changed = engine.takeChanges();
  if (changed) context.putImageData(engine.imageData(), 0, 0, changed.left, changed.top, changed.width, changed.height);
  const r = engine.readout();
  readoutElement.textContent = r.text;
  readoutElement.style.left = `${r.left}px`;
  readoutElement.style.top = `${r.top}px`;
  plot.style.cursor = CURSORS[engine.cursor()] ?? 'default';
  if (document.activeElement !== controls.points) controls.points.value = engine.points();
  controls.methodInputs.forEach((input, i) => (input.checked = i === engine.method()));
  if (!engine.dragging()) writeLink();
}

function writeLink() {
  const fragment = linkFragment(engine.vertexText(), engine.method());
  if (fragment === writtenFragment) return;
  writtenFragment = fragment;
  history.replaceState(null, '', fragment);
}

// ---- Pointer editing on the plot.

// Plot pixel under the pointer, whatever the page's scale.
function plotPoint(event) {
  const box = plot.getBoundingClientRect();
  return {
    x: Math.floor(((event.clientX - box.left) * PLOT_WIDTH) / box.width),
    y: Math.floor(((event.clientY - box.top) * PLOT_HEIGHT) / box.height),
  };
}

let longPress = null;
function cancelLongPress() {
  if (longPress) clearTimeout(longPress.timer);
  longPress = null;
}

plot.addEventListener(
  'pointerdown',
  guarded((event) => {
    if (event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    // Moves and the release outside the plot still belong to the drag; a
    // pointer the browser cannot capture is edited all the same.
    try {
      plot.setPointerCapture(event.pointerId);
    } catch {
      // no capture for this pointer
    }
    const { x, y } = plotPoint(event);
    const onVertex = engine.vertexAt(x, y) !== 0;
    engine.press(event.button, x, y);
    show();
    // A touch held still on a vertex removes it, as the right button does.
    if (event.pointerType === 'touch' && event.button === 0 && onVertex) {
      longPress = {
        x,
        y,
        timer: setTimeout(
          guarded(() => {
            longPress = null;
            engine.press(2, x, y);
            show();
          }),
          LONG_PRESS_MS,
        ),
      };
    }
  }),
);

plot.addEventListener(
  'pointermove',
  guarded((event) => {
    const { x, y } = plotPoint(event);
    // A second button pressed or released while another is held comes as a
    // move: the right one removes, the release of the left one drops.
    if (event.button === 2 && (event.buttons & 2) !== 0) {
      engine.press(2, x, y);
      show();
      return;
    }
    if (event.button === 0 && (event.buttons & 1) === 0) {
      engine.release(x, y);
      show();
      return;
    }
    if (longPress && Math.max(Math.abs(x - longPress.x), Math.abs(y - longPress.y)) > LONG_PRESS_SLOP)
      cancelLongPress();
    // Moves between a press and its release come at the pointer's own rate.
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const last = events.length > 0 ? plotPoint(events[events.length - 1]) : { x, y };
    engine.move((event.buttons & 1) !== 0, last.x, last.y);
    show();
  }),
);

const release = guarded((event) => {
  cancelLongPress();
  const { x, y } = plotPoint(event);
  engine.release(x, y);
  show();
});
plot.addEventListener('pointerup', release);
plot.addEventListener('pointercancel', release);
plot.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- The controls.

controls.drawButton.addEventListener(
  'click',
  guarded(() => {
    engine.setPoints(Number(controls.points.value) || layout.PointsMin);
    engine.drawVertices();
    show();
  }),
);

function methodChosen(index) {
  engine.selectMethod(index);
  show();
  controls.methodInputs[engine.method()].focus();
}
controls.methodInputs.forEach((input, index) =>
  input.addEventListener(
    'change',
    guarded(() => methodChosen(index)),
  ),
);

function fieldValue(field, min, max) {
  const n = Number.parseInt(field.value, 10);
  return Number.isNaN(n) ? min : Math.min(max, Math.max(min, n));
}
controls.points.addEventListener(
  'input',
  guarded(() => engine.setPoints(fieldValue(controls.points, layout.PointsMin, layout.PointsMax))),
);
controls.precision.addEventListener(
  'input',
  guarded(() =>
    engine.setPrecision(fieldValue(controls.precision, layout.PrecisionMin, layout.PrecisionMax)),
  ),
);
// An emptied field takes its lowest value when the focus leaves it.
for (const [field, min] of [
  [controls.points, layout.PointsMin],
  [controls.precision, layout.PrecisionMin],
]) {
  field.addEventListener('blur', () => {
    if (field.value === '') {
      field.value = min;
      field.dispatchEvent(new Event('input'));
    }
  });
}

controls.showPos.addEventListener(
  'change',
  guarded(() => {
    engine.setShowPos(controls.showPos.checked);
    show();
  }),
);

controls.helpButton.addEventListener('click', guarded(() => openHelp()));
controls.exitButton.addEventListener('click', () => window.close());

// ---- Undo and redo.

const undo = guarded(() => {
  if (engine.undo()) show();
});
const redo = guarded(() => {
  if (engine.redo()) show();
});
$('undo').addEventListener('click', undo);
$('redo').addEventListener('click', redo);

// ---- Keeping, sharing and keys.

const keeping = setUpKeeping({
  engine,
  show,
  showMessage,
  messageOpen: () => messageDialog.open,
  methodChosen,
  writtenFragment: () => writtenFragment,
  plot,
  windowElement,
});
setUpKeys(
  { controls, dialogOpen: () => messageDialog.open || $('help').open },
  { openHelp, undo, redo, saveFile: keeping.saveFile, chooseFile: keeping.chooseFile },
);

setUpHelp(engine);
show();
if (startRefusal) showMessage(`The vertices could not be opened from the link:\n${startRefusal}`);

// ---- Whole-number scaling: every plot pixel a square of whole device pixels.

function fitScale() {
  const ratio = window.devicePixelRatio || 1;
  const box = document.getElementById('scaler');
  const room = Math.min(window.innerWidth / (layout.ClientWidth + 16), window.innerHeight / (layout.ClientHeight + 60));
  const devicePixels = Math.max(1, Math.floor(room * ratio));
  box.style.transform = `scale(${devicePixels / ratio})`;
}
window.addEventListener('resize', fitScale);
fitScale();

window.kurvanoReady = true;
document.documentElement.dataset.ready = 'true';
