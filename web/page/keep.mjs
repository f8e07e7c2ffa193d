// Keeping and sharing the vertex set: files (Open, a drop, Save), the
// clipboard (Copy, Paste), a link edited in the address, the question
// before the page is left with unsaved work, and the copy of that work
// kept in the browser's storage for the next visit. Every vertex text goes
// through the engine's reader (the stored copy too: storage is outside
// input); a refused one changes nothing and says why.

import { guarded } from './guard.mjs';
import { tr, translateRefusal } from './i18n.mjs';
import { readFragment } from './link.mjs';

// The unsaved vertex set, kept per origin in the browser's local storage
// under this one key, as the engine writes its vertex text.
export const RECOVERY_KEY = 'kurvano.unsaved';

const MAX_READ_BYTES = 64 * 1024 + 1; // the reader refuses anything longer
const $ = (id) => document.getElementById(id);

// Whether the focus is in a field that edits its own text.
export const editsText = (element) =>
  element instanceof HTMLInputElement && (element.type === 'number' || element.type === 'text');

// Local storage may be missing or refuse (a private window, storage turned
// off, the quota full): the page then works on without a kept copy.
function storedCopy() {
  try {
    return localStorage.getItem(RECOVERY_KEY);
  } catch {
    return null;
  }
}
function storeCopy(text) {
  try {
    localStorage.setItem(RECOVERY_KEY, text);
  } catch {
    // nothing kept
  }
}
function removeCopy() {
  try {
    localStorage.removeItem(RECOVERY_KEY);
  } catch {
    // nothing to remove
  }
}

// Whether a link's vertex text names the set of the kept copy (the lines
// compared in x order, comments and blanks left out): the address of a
// reloaded page, which the page wrote for the work it kept. Only a
// comparison: the copy itself is read by the engine's reader.
export function namesKeptCopy(linkText) {
  const copy = storedCopy();
  if (copy === null) return false;
  const lines = (text) =>
    text
      .split('\n')
      .map((line) => line.replace(/#.*/, '').replace(/\s+/g, ''))
      .filter((line) => line !== '')
      .sort()
      .join(';');
  return lines(copy) === lines(linkText);
}

// page: { engine, show, showMessage, messageOpen, methodChosen, writeLink, writtenFragment,
// plot, windowElement, keepsWork }; keepsWork false (a page embedded in
// another, whose host keeps the work) keeps no copy and never asks before
// leaving. Returns the actions the keys reach, keepWork (for
// the page to call after each finished change) and offerRecoveryCopy.
export function setUpKeeping(page) {
  const { engine, show, showMessage, plot, windowElement } = page;

  // ---- The copy of unsaved work in the browser's storage.

  // The text this tab stored last, null while it has stored none: a tab
  // removes only a copy of its own (one kept from an earlier visit that
  // nobody answered stays for the next visit, until this tab's own unsaved
  // work takes its place).
  let writtenCopy = null;
  // While the offer of an earlier visit's copy waits for its answer, the
  // copy stays as it is.
  let offerOpen = false;

  // After each finished change (never a drag step): the set stored while it
  // is unsaved work, the tab's own copy removed once it is not.
  function keepWork() {
    if (page.keepsWork === false || offerOpen || engine.dragging()) return;
    if (engine.hasUnsavedWork()) {
      const text = engine.vertexText();
      if (text === writtenCopy && storedCopy() === text) return;
      storeCopy(text);
      writtenCopy = text;
    } else if (writtenCopy !== null) {
      if (storedCopy() === writtenCopy) removeCopy();
      writtenCopy = null;
    }
  }

  function refuseCopy(refusal) {
    removeCopy();
    showMessage(
      tr('kurvano::WebPage', 'The vertex set kept from the last visit could not be read and was removed:\n%1', translateRefusal(refusal)),
    );
  }

  const offer = document.getElementById('restore-offer');
  // At start-up, on a visit whose address names no set of its own: a copy
  // left by an earlier visit is offered; one the reader refuses is removed,
  // and the page says so.
  function offerRecoveryCopy() {
    const text = storedCopy();
    if (text === null) return;
    const refusal = engine.read(new TextEncoder().encode(text));
    if (refusal) {
      refuseCopy(refusal);
      return;
    }
    offerOpen = true;
    offer.returnValue = '';
    offer.showModal();
    offer.addEventListener(
      'close',
      guarded(() => {
        offerOpen = false;
        if (offer.returnValue === 'restore') {
          // Read again: another read may have come between the offer and the answer.
          const again = engine.read(new TextEncoder().encode(text));
          if (again) {
            refuseCopy(again);
            return;
          }
          engine.take('restore');
          writtenCopy = storedCopy();
          show();
          keepWork();
        } else if (offer.returnValue === 'discard') {
          removeCopy();
          keepWork();
        }
        // Closed unanswered (Esc): the copy stays for the next visit.
      }),
      { once: true },
    );
  }
  // The buttons' underlined letters, with Alt or alone, as in the message
  // boxes of the window.
  offer.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.key.length !== 1) return;
    const button = [...offer.querySelectorAll('button')].find((b) => b.dataset.accel === event.key.toLowerCase());
    if (!button) return;
    // The page's own keys must not see it once the offer has closed.
    event.preventDefault();
    event.stopPropagation();
    button.click();
  });

  // Reads bytes; takes the set or shows the refusal after the lead-in. The
  // plot does not change on a refusal.
  function takeVertexBytes(bytes, refusalLeadIn, source) {
    const refusal = engine.read(bytes);
    if (refusal) {
      showMessage(refusalLeadIn(translateRefusal(refusal)));
      return false;
    }
    if (!engine.take(source)) {
      showMessage(refusalLeadIn(tr('kurvano::WebPage', 'this task does not let the vertices be changed that way')));
      return false;
    }
    show();
    keepWork();
    return true;
  }

  // A save offers the name of the file opened last.
  let fileName = 'vertices.kurvano';

  async function openFile(file) {
    const bytes = new Uint8Array(await file.slice(0, MAX_READ_BYTES).arrayBuffer());
    const leadIn = (reason) => tr('kurvano::VertexFileActions', 'The vertices could not be opened from %1:\n%2', file.name, reason);
    if (takeVertexBytes(bytes, leadIn, 'file')) fileName = file.name;
  }

  const chooser = $('file-chooser');
  function chooseFile() {
    chooser.value = '';
    chooser.click();
  }
  chooser.addEventListener(
    'change',
    guarded(async () => {
      if (chooser.files.length > 0) await openFile(chooser.files[0]);
    }),
  );
  $('open').addEventListener('click', chooseFile);

  function saveFile() {
    const blob = new Blob([engine.fileText()], { type: 'application/x-kurvano' });
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = fileName;
    a.click();
    engine.markSaved();
    keepWork();
    setTimeout(() => URL.revokeObjectURL(a.href), 0);
  }
  $('save').addEventListener('click', guarded(saveFile));

  // Leaving the page asks first while the set is unsaved work: it differs
  // from the set the page started with, opened from a file or saved last
  // (the browser words the question).
  window.addEventListener('beforeunload', (event) => {
    if (page.keepsWork === false || !engine.hasUnsavedWork()) return;
    event.preventDefault();
    event.returnValue = '';
  });

  function hasFiles(event) {
    return event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  }
  document.addEventListener('dragover', (event) => {
    if (!hasFiles(event)) return;
    event.preventDefault();
    windowElement.classList.add('drop-target');
  });
  document.addEventListener('dragleave', () => windowElement.classList.remove('drop-target'));
  document.addEventListener(
    'drop',
    guarded(async (event) => {
      windowElement.classList.remove('drop-target');
      if (!hasFiles(event)) return;
      event.preventDefault();
      const file = event.dataTransfer.files[0];
      if (file) await openFile(file);
    }),
  );

  // The vertex list with its exact formula as comment lines, as the window copies it.
  function copiedText() {
    return `${engine.vertexText()}#\n${engine.formula('comment')}`;
  }

  async function copyToClipboard() {
    const text = copiedText();
    const picture = await new Promise((resolve) => plot.toBlob(resolve, 'image/png'));
    try {
      await navigator.clipboard.write([
        new ClipboardItem({
          'text/plain': new Blob([text], { type: 'text/plain' }),
          'image/png': picture,
        }),
      ]);
    } catch {
      // A browser that takes no pictures still takes the text.
      await navigator.clipboard.writeText(text);
    }
    $('status').textContent = tr('kurvano::WebPage', 'Copied the picture and the vertices with their exact formula.');
  }

  function pasteText(text) {
    if (text === null || text === undefined || text === '') {
      showMessage(tr('kurvano::ClipboardActions', 'The clipboard holds no text to paste.'));
      return;
    }
    takeVertexBytes(
      new TextEncoder().encode(text),
      (reason) => tr('kurvano::ClipboardActions', 'The clipboard holds no vertex list that can be pasted:\n%1', reason),
      'paste',
    );
  }

  document.addEventListener(
    'paste',
    guarded((event) => {
      if (editsText(document.activeElement)) return;
      event.preventDefault();
      pasteText(event.clipboardData ? event.clipboardData.getData('text/plain') : null);
    }),
  );
  document.addEventListener(
    'copy',
    guarded((event) => {
      if (editsText(document.activeElement) || page.messageOpen()) return;
      event.preventDefault();
      return copyToClipboard();
    }),
  );
  $('copy').addEventListener('click', guarded(copyToClipboard));
  $('paste').addEventListener(
    'click',
    guarded(async () => pasteText(await navigator.clipboard.readText())),
  );

  // A link edited in the address bar opens its set as an open does; what
  // it leaves out stays as it is. Either way the address is then written
  // in the page's own form for the set and method on screen.
  window.addEventListener(
    'hashchange',
    guarded(() => {
      if (location.hash === page.writtenFragment()) return;
      const link = readFragment(location.hash, engine.read);
      if (link.error) {
        showMessage(tr('kurvano::WebPage', 'The vertices could not be opened from the link:\n%1', translateRefusal(link.error)));
      } else {
        if (link.text !== null) {
          engine.take('link');
          show();
          keepWork();
        }
        if (link.method !== null) page.methodChosen(link.method);
      }
      show();
      page.writeLink();
    }),
  );

  return { saveFile, chooseFile, keepWork, offerRecoveryCopy };
}
