// The main window's keys on the page: the accelerators (Alt with the
// underlined letter, or the letter alone on a button, the check box or a
// method item), F1, undo and redo, save and open, Enter for the default
// button and Esc to end, as far as the browser passes them on.

import { guarded } from './guard.mjs';
import { editsText } from './keep.mjs';

// page: { controls, dialogOpen }; actions: { openHelp, undo, redo, saveFile, chooseFile }.
export function setUpKeys(page, actions) {
  const { controls } = page;

  function accelTarget(letter) {
    const all = [
      controls.drawButton,
      ...controls.methodInputs,
      controls.showPos,
      controls.helpButton,
      controls.exitButton,
    ];
    const direct = all.find((element) => element.dataset.accel === letter);
    if (direct) return { act: () => direct.click(), element: direct };
    if (controls.pointsLabel.dataset.accel === letter)
      return { act: () => controls.points.focus(), element: controls.points };
    if (controls.precisionLabel.dataset.accel === letter)
      return { act: () => controls.precision.focus(), element: controls.precision };
    return null;
  }

  document.addEventListener(
    'keydown',
    guarded((event) => {
      if (page.dialogOpen()) return;
      const key = event.key;
      const lower = key.length === 1 ? key.toLowerCase() : key;
      const ctrl = event.ctrlKey || event.metaKey;
      const inField = editsText(document.activeElement);
      let handled = true;
      if (key === 'F1') actions.openHelp();
      else if (event.altKey && !ctrl && accelTarget(lower)) accelTarget(lower).act();
      else if (ctrl && !event.altKey && lower === 'z' && !inField) (event.shiftKey ? actions.redo : actions.undo)();
      else if (ctrl && !event.altKey && lower === 'y' && !inField) actions.redo();
      else if (ctrl && !event.altKey && lower === 's') actions.saveFile();
      else if (ctrl && !event.altKey && lower === 'o') actions.chooseFile();
      else if (key === 'Escape') window.close();
      else if (key === 'Enter' && !(document.activeElement instanceof HTMLButtonElement))
        controls.drawButton.click();
      else if (
        !event.altKey &&
        !ctrl &&
        !inField &&
        key.length === 1 &&
        document.activeElement &&
        document.activeElement.closest('#window') &&
        accelTarget(lower)
      )
        accelTarget(lower).act();
      else handled = false;
      if (handled) event.preventDefault();
    }),
  );
}
