// The page: the plot drawn from the engine's picture, the main window's
// controls beside it, editing with the pointer, undo and redo, the set's
// link in the address and the whole-number scaling; keeping the set
// (keep.mjs), the keys (keys.mjs) and the help window (help.mjs) are set up
// from here.

import { buildControls } from './controls.mjs';
import { loadEngine, MESSAGES, PLOT_HEIGHT, PLOT_WIDTH } from './engine.mjs';
import { guarded, setFailureReport } from './guard.mjs';
import { openHelp, setUpHelp } from './help.mjs';
import { setUpKeeping } from './keep.mjs';
import { setUpKeys } from './keys.mjs';
import { linkFragment, parseFragment } from './link.mjs';

const CURSORS = ['crosshair', 'default', 'pointer', 'move'];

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
// The plot comes last in the tab order, as in the window; its readout and
// marks lie above it.
windowElement.append(plot, $('focus-mark'), readoutElement, $('announcer'));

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
  showFocusMark();
  announce(engine.takeAnnouncements());
  if (!engine.dragging()) {
    writeLink();
    describePlot();
  }
}

// ---- What a screen reader is told.

const announcer = $('announcer');
const METHOD_NAMES = ['Lagrange', 'Nevill'];
function vertexWords(a) {
  return `[${a.index}] (${a.x},${a.y})`;
}
const plural = (n, one, more) => `${n} ${n === 1 ? one : more}`;
const WORDS = {
  VertexAdded: (a) => `Vertex ${vertexWords(a)} added, ${plural(a.count, 'vertex', 'vertices')}`,
  VertexRemoved: (a) => `Vertex removed, ${plural(a.count, 'vertex', 'vertices')} left`,
  VertexMoved: (a) => `Vertex ${vertexWords(a)}`,
  VerticesDrawn: (a) => `${plural(a.count, 'random vertex', 'random vertices')} drawn`,
  VerticesReplaced: (a) => `${plural(a.count, 'vertex', 'vertices')} opened`,
  Undone: (a) => `Undone, ${plural(a.count, 'vertex', 'vertices')}`,
  Redone: (a) => `Redone, ${plural(a.count, 'vertex', 'vertices')}`,
  VertexSelected: (a) => `Vertex ${vertexWords(a)}`,
  LastVertexStays: () => 'The last vertex stays',
  NoRoomForVertex: () => 'No room for another vertex',
  NothingToUndo: () => 'Nothing to undo',
  NothingToRedo: () => 'Nothing to redo',
};
function announce(announcements) {
  if (announcements.length === 0) return;
  const last = announcements[announcements.length - 1];
  const words = WORDS[MESSAGES[last.id]];
  if (words) announcer.textContent = words(last);
}

function describePlot() {
  const d = engine.description();
  const curve = `${METHOD_NAMES[d.method] ?? METHOD_NAMES[1]} curve, ${plural(d.count, 'vertex', 'vertices')}`;
  plot.setAttribute('aria-description', `${curve}: ${d.count > 0 ? d.formula : 'no curve'}`);
}

// A dotted square around the vertex the keyboard selected, while the plot
// has the focus.
const focusMark = $('focus-mark');
function showFocusMark() {
  const k = engine.selected();
  if (document.activeElement !== plot || k === 0) {
    focusMark.hidden = true;
    return;
  }
  const match = /\((-?\d+),(-?\d+)\)/.exec(engine.vertexName(k));
  if (!match) {
    focusMark.hidden = true;
    return;
  }
  focusMark.style.left = `${Number(match[1]) - 10}px`;
  focusMark.style.top = `${Number(match[2]) - 10}px`;
  focusMark.hidden = false;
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

// A finger held on a vertex: the engine decides, when the time is up,
// whether it was held still enough to remove the vertex.
let longPressTimer = null;
function cancelLongPress() {
  if (longPressTimer !== null) clearTimeout(longPressTimer);
  longPressTimer = null;
}

// A finger reaches about 20 CSS pixels around where it lands; in plot
// pixels that depends on the plot's shown size.
function setTouchReach() {
  const box = plot.getBoundingClientRect();
  if (box.width > 0) engine.setTouchReach(Math.round((20 * PLOT_WIDTH) / box.width));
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
    cancelLongPress();
    if (event.pointerType === 'touch') setTouchReach();
    engine.press(event.button, event.pointerType, x, y);
    show();
    if (event.pointerType === 'touch' && event.button === 0) {
      longPressTimer = setTimeout(
        guarded(() => {
          longPressTimer = null;
          engine.longPress();
          show();
        }),
        engine.longPressMs(),
      );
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
      engine.press(2, event.pointerType, x, y);
      show();
      return;
    }
    if (event.button === 0 && (event.buttons & 1) === 0) {
      engine.release(x, y);
      show();
      return;
    }
    // Moves between a press and its release come at the pointer's own rate.
    const events = event.getCoalescedEvents ? event.getCoalescedEvents() : [];
    const last = events.length > 0 ? plotPoint(events[events.length - 1]) : { x, y };
    engine.move(event.buttons & 3, event.pointerType, last.x, last.y);
    show();
  }),
);

plot.addEventListener(
  'pointerup',
  guarded((event) => {
    cancelLongPress();
    const { x, y } = plotPoint(event);
    engine.release(x, y);
    show();
  }),
);
plot.addEventListener(
  'pointercancel',
  guarded(() => {
    cancelLongPress();
    engine.cancel();
    show();
  }),
);
plot.addEventListener(
  'pointerleave',
  guarded(() => engine.pointerLeft()),
);

// ---- The plot's keys, while it has the focus.

function plotKeyFor(event) {
  const ctrl = event.ctrlKey || event.metaKey;
  if (event.altKey) return null;
  const plain = !ctrl && !event.shiftKey;
  const moves = !ctrl;
  switch (event.key) {
    case 'ArrowLeft':
      return ctrl && !event.shiftKey ? 'selectPrevious' : moves ? 'moveLeft' : null;
    case 'ArrowRight':
      return ctrl && !event.shiftKey ? 'selectNext' : moves ? 'moveRight' : null;
    case 'ArrowUp':
      return moves ? 'moveUp' : null;
    case 'ArrowDown':
      return moves ? 'moveDown' : null;
    case 'Home':
      return plain ? 'selectFirst' : null;
    case 'End':
      return plain ? 'selectLast' : null;
    case 'Delete':
      return plain ? 'remove' : null;
    case 'Insert':
      return plain ? 'add' : null;
    default:
      return null;
  }
}
plot.addEventListener(
  'keydown',
  guarded((event) => {
    const key = plotKeyFor(event);
    if (key === null) return;
    event.preventDefault();
    event.stopPropagation();
    engine.key(key, event.shiftKey);
    show();
  }),
);
plot.addEventListener(
  'focus',
  guarded(() => {
    engine.focus(true);
    show();
  }),
);
plot.addEventListener(
  'blur',
  guarded(() => {
    engine.focus(false);
    show();
  }),
);
plot.addEventListener('contextmenu', (event) => event.preventDefault());

// ---- The controls.

controls.drawButton.addEventListener(
  'click',
  guarded(() => {
    engine.setPoints(fieldValue(controls.points, layout.PointsMin));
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

// A field's text as a number, as the window's field reads it (no number
// reads as the lowest); the engine takes it within the field's range.
function fieldValue(field, min) {
  const n = Number.parseInt(field.value, 10);
  return Number.isNaN(n) ? min : n;
}
controls.points.addEventListener(
  'input',
  guarded(() => engine.setPoints(fieldValue(controls.points, layout.PointsMin))),
);
controls.precision.addEventListener(
  'input',
  guarded(() => engine.setPrecision(fieldValue(controls.precision, layout.PrecisionMin))),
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

// Shown either way: a refusal ("nothing to undo") is announced.
const undo = guarded(() => {
  engine.undo();
  show();
});
const redo = guarded(() => {
  engine.redo();
  show();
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
