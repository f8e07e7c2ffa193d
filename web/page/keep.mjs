// Keeping and sharing the vertex set: files (Open, a drop, Save), the
// clipboard (Copy, Paste) and a link edited in the address. Every vertex
// text goes through the engine's reader; a refused one changes nothing and
// says why.

import { guarded } from './guard.mjs';
import { tr, translateRefusal } from './i18n.mjs';
import { parseFragment } from './link.mjs';

const MAX_READ_BYTES = 64 * 1024 + 1; // the reader refuses anything longer
const $ = (id) => document.getElementById(id);

// Whether the focus is in a field that edits its own text.
export const editsText = (element) =>
  element instanceof HTMLInputElement && (element.type === 'number' || element.type === 'text');

// page: { engine, show, showMessage, messageOpen, methodChosen, writtenFragment, plot,
// windowElement }. Returns the actions the keys reach.
export function setUpKeeping(page) {
  const { engine, show, showMessage, plot, windowElement } = page;

  // Reads bytes; takes the set or shows the refusal after the lead-in. The
  // plot does not change on a refusal.
  function takeVertexBytes(bytes, refusalLeadIn, source) {
    const refusal = engine.read(bytes);
    if (refusal) {
      showMessage(refusalLeadIn(translateRefusal(refusal)));
      return false;
    }
    engine.take(source);
    show();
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
    setTimeout(() => URL.revokeObjectURL(a.href), 0);
  }
  $('save').addEventListener('click', guarded(saveFile));

  // Leaving the page asks first when the set differs from the file it was
  // opened from or saved to (the browser words the question).
  window.addEventListener('beforeunload', (event) => {
    if (!engine.differsFromSaved()) return;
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

  // A link edited in the address bar opens its set as an open does.
  window.addEventListener(
    'hashchange',
    guarded(() => {
      if (location.hash === page.writtenFragment()) return;
      const link = parseFragment(location.hash);
      const leadIn = (reason) => tr('kurvano::WebPage', 'The vertices could not be opened from the link:\n%1', reason);
      if (link.error) {
        showMessage(leadIn(translateRefusal(link.error)));
        history.replaceState(null, '', page.writtenFragment());
        return;
      }
      if (link.text !== null && !takeVertexBytes(new TextEncoder().encode(link.text), leadIn, 'link')) {
        history.replaceState(null, '', page.writtenFragment());
        return;
      }
      if (link.method !== null) page.methodChosen(link.method);
      show();
    }),
  );

  return { saveFile, chooseFile };
}
