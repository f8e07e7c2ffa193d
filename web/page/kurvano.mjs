// The page: the plot drawn from the engine's picture, the main window's
// controls beside it (or, in the touch layout, below it), editing with the
// mouse, a pen or a finger, undo and redo, the set's link in the address,
// the page's language and the whole-number scaling; keeping the set
// (keep.mjs), the keys (keys.mjs) and the help window (help.mjs) are set up
// from here.

import { setUpClassroom } from './classroom.mjs';
import { buildControls } from './controls.mjs';
import { loadEngine, MESSAGES, PLOT_HEIGHT, PLOT_WIDTH } from './engine.mjs';
import { applyEmbedLayout, embedOptions, setUpEmbed } from './embed.mjs';

import { setUpExport } from './export.mjs';
import { guarded, setFailureReport } from './guard.mjs';
import { loadHelpPictures, openHelp, setUpHelp, showHelpTexts } from './help.mjs';
import {
  LANGUAGES,
  plainCaption,
  preferredLanguage,
  rememberLanguage,
  storedLanguage,
  tr,
  translateRefusal,
  trn,
  useLanguage,
} from './i18n.mjs';
import { namesKeptCopy, setUpKeeping } from './keep.mjs';
import { setUpKeys } from './keys.mjs';
import { readFragment } from './link.mjs';
import { setUpOffline } from './offline.mjs';
import { setUpShare } from './share.mjs';
import { applyTexts } from './texts.mjs';
import { setUpWorking, WORKING_ROOM } from './working.mjs';

const PAGE = 'kurvano::WebPage';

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
  showMessage(tr(PAGE, 'Something went wrong: %1', error && error.message ? error.message : error));
}
setFailureReport(reportFailure);

const messageDialog = $('message');
export function showMessage(text) {
  $('message-text').textContent = text;
  if (!messageDialog.open) messageDialog.showModal();
}

// The language's table and the engine are fetched side by side; the
// language is in place before anything is shown, so that the page shows no
// English before its own.
const languageReady = useLanguage(preferredLanguage(storedLanguage(), navigator.languages)).catch((error) => {
  console.error(error);
  return useLanguage('en');
});
const engineReady = loadEngine(measureReadoutText);
engineReady.catch(() => {}); // reported below, once the language is in place
await languageReady;

let engine;
try {
  engine = await engineReady;
} catch (error) {
  $('status').textContent = tr(PAGE, 'The curve engine could not be started in this browser: %1', error.message ?? error);
  throw error;
}
const layout = engine.layout();
// Inside another page (?embed): the plot and the controls the host asks for.
const embed = embedOptions(location.search);
if (embed) applyEmbedLayout(embed);
let embedding = null;
let writtenFragment = '';

// ---- The start: the set and method of the address, else the start-up picture.

const startLink = readFragment(location.hash, engine.read);
const startRefusal = startLink.error ?? null;
// A reloaded page's address names the unsaved work that it kept: that is
// no set of the address's own, and the page starts as a visit without one,
// offering the kept copy.
const reloadsKeptWork = !startRefusal && startLink.text !== null && namesKeptCopy(startLink.text);
if (!startRefusal && startLink.method !== null) engine.selectMethod(startLink.method);
engine.start(startRefusal || reloadsKeptWork ? null : startLink.text);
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
windowElement.append($('plot-frame'), $('announcer'), $('plot-details'));
applyTexts();

// ---- Showing what the engine did.

function show() {
  const changed = engine.takeChanges();
  if (changed) context.putImageData(engine.imageData(), 0, 0, changed.left, changed.top, changed.width, changed.height);
  showReadout(engine.readout());
  // Each write below only where the value differs: a write of the same value
  // still makes the browser restyle the element, and a drag step comes many
  // times a second.
  setStyle(plot, 'cursor', CURSORS[engine.cursor()] ?? 'default');
  const points = String(engine.points());
  const precision = String(engine.precision());
  if (document.activeElement !== controls.points && controls.points.value !== points) controls.points.value = points;
  if (document.activeElement !== controls.precision && controls.precision.value !== precision)
    controls.precision.value = precision;
  setAttribute(controls.points, 'aria-valuenow', points);
  setAttribute(controls.precision, 'aria-valuenow', precision);
  const method = engine.method();
  controls.methodInputs.forEach((input, i) => {
    if (input.checked !== (i === method)) input.checked = i === method;
  });
  showFocusMark();
  showPressRing();
  announce(engine.takeAnnouncements());
  if (!startingUp) showSet();
  working?.update();
}
// The Working panel (working.mjs), set up once the first plot is painted.
let working = null;

// The link and the words for a screen reader follow a finished change,
// never a drag step; and only a change of the set or of the method changes
// them (a pointer moved over the plot changes neither).
function showSet() {
  if (engine.dragging()) return;
  const setShown = `${engine.method()}\n${engine.vertexText()}`;
  if (setShown === describedSet) return;
  describedSet = setShown;
  writeLink();
  describePlot();
  keeping.keepWork();
  embedding?.changed();
}
// The method and vertex text that the link and the description were last
// written for.
let describedSet = null;
// Until the first plot has been painted: the link and the description (its
// exact formula takes a while on a slow phone) come after it.
let startingUp = true;

function setStyle(element, property, value) {
  if (element.style[property] !== value) element.style[property] = value;
}
function setAttribute(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// The readout's text and place; its one text node is rewritten in place.
function showReadout(r) {
  const node = readoutElement.firstChild;
  if (node && node.nodeType === Node.TEXT_NODE && !node.nextSibling && r.text !== '') {
    if (node.data !== r.text) node.data = r.text;
  } else if (readoutElement.textContent !== r.text) {
    readoutElement.textContent = r.text;
  }
  setStyle(readoutElement, 'left', `${r.left}px`);
  setStyle(readoutElement, 'top', `${r.top}px`);
}

// ---- What a screen reader is told.

const announcer = $('announcer');
const METHOD_CAPTIONS = ['&Lagrange', '&Nevill'];
function vertexWords(a) {
  return `[${a.index}] (${a.x},${a.y})`;
}
const WORDS = {
  VertexAdded: (a) => tr(PAGE, 'Vertex %1 added, vertices: %2', vertexWords(a), a.count),
  VertexRemoved: (a) => tr(PAGE, 'Vertex removed, vertices left: %1', a.count),
  VertexMoved: (a) => tr(PAGE, 'Vertex %1', vertexWords(a)),
  VerticesDrawn: (a) => tr(PAGE, 'Random vertices drawn: %1', a.count),
  VerticesReplaced: (a) => tr(PAGE, 'Vertices opened: %1', a.count),
  Undone: (a) => tr(PAGE, 'Undone, vertices: %1', a.count),
  Redone: (a) => tr(PAGE, 'Redone, vertices: %1', a.count),
  VertexSelected: (a) => tr(PAGE, 'Vertex %1', vertexWords(a)),
  LastVertexStays: () => tr(PAGE, 'The last vertex stays'),
  NoRoomForVertex: () => tr(PAGE, 'No room for another vertex'),
  NothingToUndo: () => tr(PAGE, 'Nothing to undo'),
  NothingToRedo: () => tr(PAGE, 'Nothing to redo'),
  ColumnTaken: () => tr(PAGE, 'Another vertex holds this column'),
};
// Refusals of a press: shown as a short hint where it pressed, besides
// being announced.
const PRESS_REFUSALS = new Set(['ColumnTaken', 'NoRoomForVertex']);
let lastPress = null;
function announce(announcements) {
  if (announcements.length === 0) return;
  const last = announcements[announcements.length - 1];
  const name = MESSAGES[last.id];
  const words = WORDS[name];
  if (!words) return;
  announcer.textContent = words(last);
  if (PRESS_REFUSALS.has(name) && lastPress) showHint(announcer.textContent, lastPress);
}

const hint = $('hint');
let hintTimer = null;
function showHint(text, at) {
  hint.textContent = text;
  hint.hidden = false;
  // Above the press, kept inside the plot.
  const width = Math.min(hint.offsetWidth, PLOT_WIDTH - 4);
  hint.style.left = `${Math.max(2, Math.min(PLOT_WIDTH - width - 2, at.x - width / 2))}px`;
  hint.style.top = `${Math.max(2, at.y - 48)}px`;
  clearTimeout(hintTimer);
  hintTimer = setTimeout(() => (hint.hidden = true), 1800);
}

// The plot for a screen reader: its curve and formula, and the list of its
// vertices, kept current after every finished change.
function describePlot() {
  const d = engine.description();
  const method = plainCaption(tr('kurvano::main_layout', METHOD_CAPTIONS[d.method] ?? METHOD_CAPTIONS[1]));
  const formula = d.count > 0 ? d.formula : tr('kurvano::PlotAccessible', 'no curve');
  const text = trn('kurvano::PlotAccessible', '%1 curve, %n vertex: %2', '%1 curve, %n vertices: %2', d.count, method, formula);
  plot.setAttribute('aria-description', text);
  $('plot-formula').textContent = text;
  const items = [];
  for (let k = 1; k <= d.count; ++k) {
    const li = document.createElement('li');
    li.textContent = engine.vertexName(k);
    items.push(li);
  }
  $('vertex-list').replaceChildren(...items);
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

// The address names the set and method on screen, in the page's own form,
// whatever was typed into it since.
function writeLink() {
  const fragment = engine.linkFragment();
  if (fragment === writtenFragment && location.hash === fragment) return;
  writtenFragment = fragment;
  history.replaceState(null, '', fragment);
}

// ---- Pointer editing on the plot.

// The plot's box on screen, measured once and kept until a scroll, a resize
// or a new layout may have moved it, and measured afresh at each press and
// each entry of a pointer: measuring it after show() rewrote the readout
// would make the browser lay the page out again on every move.
let plotBoxOnScreen = null;
function plotBox() {
  if (plotBoxOnScreen === null) plotBoxOnScreen = plot.getBoundingClientRect();
  return plotBoxOnScreen;
}
const forgetPlotBox = () => (plotBoxOnScreen = null);
window.addEventListener('scroll', forgetPlotBox, { capture: true, passive: true });
window.addEventListener('resize', forgetPlotBox);
window.visualViewport?.addEventListener('resize', forgetPlotBox);
window.visualViewport?.addEventListener('scroll', forgetPlotBox);
plot.addEventListener('pointerenter', forgetPlotBox);

// Plot pixel under the pointer, whatever the page's scale.
function plotPoint(event) {
  const box = plotBox();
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
  const box = plotBox();
  if (box.width > 0) engine.setTouchReach(Math.round((TOUCH_REACH_CSS * PLOT_WIDTH) / box.width));
}
const TOUCH_REACH_CSS = 24;

// A ring round the finger while a long press would remove the vertex it
// holds: it fills over the long press's time.
const pressRing = $('press-ring');
let ringAt = null;
function showPressRing() {
  const pending = engine.longPressPending();
  if (!pending) {
    pressRing.hidden = true;
    ringAt = null;
    return;
  }
  if (ringAt) return;
  ringAt = lastPress;
  pressRing.style.left = `${ringAt.x}px`;
  pressRing.style.top = `${ringAt.y}px`;
  pressRing.style.animationDuration = `${engine.longPressMs()}ms`;
  pressRing.hidden = false;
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
    forgetPlotBox();
    const { x, y } = plotPoint(event);
    cancelLongPress();
    lastPress = { x, y };
    ringAt = null;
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
    // The field's text is taken as when the field is left: limited to its range.
    leaveField(controls.points);
    engine.setPoints(fieldValue(controls.points));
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

// The spin fields as the window's: a text of two characters at most, typed
// from digits, signs and the decimal separator; read as a decimal integer
// with an optional sign (anything else reads as the lowest value); limited
// to the range when the field is left; stepped by Up and Down and by the
// steppers. The engine takes each value within the field's range and says
// what it holds.
const SPIN_FIELDS = [
  { field: controls.points, steppers: controls.pointsSteppers, set: (n) => engine.setPoints(n), get: () => engine.points() },
  { field: controls.precision, steppers: controls.precisionSteppers, set: (n) => engine.setPrecision(n), get: () => engine.precision() },
];
const spinOf = (field) => SPIN_FIELDS.find((s) => s.field === field);
const decimalSeparator = () => (1.5).toLocaleString(document.documentElement.lang).replace(/\d/g, '') || '.';

function fieldValue(field) {
  const m = /^([+-]?)(\d+)$/.exec(field.value);
  const n = m ? Number(m[1] === '-' ? -m[2] : m[2]) : Number.NaN;
  return Number.isSafeInteger(n) ? n : Number(field.dataset.min);
}
function leaveField(field) {
  const n = fieldValue(field);
  if (n < Number(field.dataset.min) || n > Number(field.dataset.max)) {
    spinOf(field).set(n);
    field.value = String(spinOf(field).get());
  }
}
function stepField(spin, delta) {
  spin.set(fieldValue(spin.field) + delta);
  spin.field.value = String(spin.get());
  show();
}
for (const spin of SPIN_FIELDS) {
  const { field } = spin;
  field.addEventListener(
    'beforeinput',
    guarded((event) => {
      if (event.inputType !== 'insertText' || event.data === null) return;
      const allowed = `0123456789+-${decimalSeparator()}`;
      if ([...event.data].some((c) => !allowed.includes(c))) event.preventDefault();
    }),
  );
  field.addEventListener(
    'input',
    guarded(() => {
      spin.set(fieldValue(field));
      field.setAttribute('aria-valuenow', String(spin.get()));
    }),
  );
  field.addEventListener(
    'keydown',
    guarded((event) => {
      if ((event.key !== 'ArrowUp' && event.key !== 'ArrowDown') || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      stepField(spin, event.key === 'ArrowUp' ? 1 : -1);
    }),
  );
  field.addEventListener(
    'blur',
    guarded(() => leaveField(field)),
  );
  for (const stepper of spin.steppers) {
    // A stepper keeps the focus where it is, as the window's arrow buttons do.
    stepper.addEventListener('pointerdown', (event) => event.preventDefault());
    stepper.addEventListener(
      'click',
      guarded(() => stepField(spin, Number(stepper.dataset.delta))),
    );
  }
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
  writeLink,
  writtenFragment: () => writtenFragment,
  plot,
  windowElement,
  keepsWork: embed === null,
});
setUpKeys(
  { controls, dialogOpen: () => messageDialog.open || $('help').open || $('restore-offer').open },
  { openHelp, undo, redo, saveFile: keeping.saveFile, chooseFile: keeping.chooseFile },
);

setUpHelp(engine);
setUpShare($('share'), { engine });

// A page opened from the teacher's classroom link follows the teacher.
const classroom = setUpClassroom({ engine, show, methodChosen, writeLink });

setUpExport({ engine, bar: $('file-bar') });

// ---- The language menu: the page's texts, the help and the plot's words
// change at once; the choice is kept for the next visit.

const languageMenu = $('language');
for (const { code, name } of LANGUAGES) {
  const option = document.createElement('option');
  option.value = code;
  option.lang = code;
  option.textContent = name;
  languageMenu.append(option);
}
languageMenu.value = document.documentElement.lang;
function showTexts() {
  applyTexts();
  showHelpTexts();
  describePlot();
  classroom?.showTexts();
  working?.showTexts();
  relayout();
}
languageMenu.addEventListener(
  'change',
  guarded(async () => {
    const code = languageMenu.value;
    rememberLanguage(code);
    await useLanguage(code);
    showTexts();
  }),
);

showHelpTexts();
show();
if (startRefusal) showMessage(tr(PAGE, 'The vertices could not be opened from the link:\n%1', translateRefusal(startRefusal)));

// ---- The layout: the window's, scaled by a whole number, on a wide screen
// with a fine pointer; else the touch layout, the controls below the plot
// (beside it in landscape), the plot alone scaled so that each of its pixels
// is a whole number of device pixels, or smoothly where none fits.

function relayout() {
  forgetPlotBox();
  const ratio = window.devicePixelRatio || 1;
  const width = document.documentElement.clientWidth || window.innerWidth;
  const height = window.innerHeight;
  const touchLayout = embed !== null || window.matchMedia('(pointer: coarse)').matches || width < layout.ClientWidth + 16;
  const landscape = embed === null && touchLayout && width > height && width >= 480;
  document.body.classList.toggle('touch-layout', touchLayout);
  document.body.classList.toggle('landscape', landscape);
  const box = $('scaler');
  const frame = $('plot-frame');
  const plotBox = $('plot-box');
  if (!touchLayout) {
    frame.style.width = frame.style.height = '';
    plotBox.style.transform = '';
    plotBox.style.setProperty('--plot-scale', '1');
    // The Working panel beside the window where that leaves the window its
    // scale, else below it.
    const scaleFor = (panel) =>
      Math.max(1, Math.floor(Math.min((width - panel) / (layout.ClientWidth + 16), height / (layout.ClientHeight + 60)) * ratio));
    const devicePixels = scaleFor(0);
    document.body.classList.toggle('working-beside', scaleFor(WORKING_ROOM) === devicePixels);
    box.style.transform = `scale(${devicePixels / ratio})`;
    // The scaled window's room in the page's flow, for what follows it.
    box.style.marginRight = `${(devicePixels / ratio - 1) * box.offsetWidth}px`;
    box.style.marginBottom = `${(devicePixels / ratio - 1) * box.offsetHeight}px`;
    box.style.setProperty('--plot-scale', String(devicePixels / ratio));
  } else {
    box.style.transform = box.style.marginRight = box.style.marginBottom = '';
    // The page's and the window's padding on either side.
    // Embedded, the plot alone fills its frame.
    const padding = embed !== null ? 0 : 32;
    const roomX = Math.max(1, width - padding);
    const roomY = landscape || embed?.controls === 'plot' ? Math.max(1, height - padding) : Infinity;
    const whole = Math.floor(Math.min((roomX * ratio) / PLOT_WIDTH, (roomY * ratio) / PLOT_HEIGHT));
    const scale = whole >= 1 ? whole / ratio : Math.min(roomX / PLOT_WIDTH, roomY / PLOT_HEIGHT);
    plotBox.style.transform = `scale(${scale})`;
    plotBox.style.setProperty('--plot-scale', String(scale));
    frame.style.width = `${PLOT_WIDTH * scale}px`;
    frame.style.height = `${PLOT_HEIGHT * scale}px`;
  }
  // The help window's pages keep their layout, shrunk to fit a narrow view.
  const helpWidth = 424;
  $('help-client').style.zoom = touchLayout && width - 24 < helpWidth ? String((width - 24) / helpWidth) : '';
  setTouchReach();
}
window.addEventListener('resize', guarded(relayout));
window.matchMedia('(pointer: coarse)').addEventListener('change', guarded(relayout));
relayout();

performance.mark('kurvano-first-plot');

// Once the browser has painted the plot: the link, the words for a screen
// reader, and then the help window's pictures.
await new Promise((resolve) => {
  if (document.visibilityState === 'hidden') setTimeout(resolve, 0);
  else requestAnimationFrame(() => setTimeout(resolve, 0));
});
startingUp = false;
showSet();
// A copy of unsaved work from an earlier visit is offered unless the
// address names a set of its own, which is then opened (the copy stays for
// a later visit), or the address was refused. A page of the classroom
// shows the teacher's set instead.
if (!embed && !classroom && !startRefusal && (startLink.text === null || reloadsKeptWork)) keeping.offerRecoveryCopy();
if (embed) {
  embedding = setUpEmbed(embed, { engine, show, methodChosen });
  embedding.ready();
}
// Embedded, the page shows only the plot and the controls the host asks for.
if (!embed) working = setUpWorking({ engine, plot, plotBox: $('plot-box'), after: $('scaler'), show });
window.kurvanoReady = true;
document.documentElement.dataset.ready = 'true';
loadHelpPictures();
setUpOffline();
