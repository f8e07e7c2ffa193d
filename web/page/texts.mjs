// The page's fixed texts in the current language: an element names its
// English source in data-tr (its text), data-tr-caption (a caption whose
// letter after '&' is the underlined accelerator), data-tr-title,
// data-tr-aria-label or data-tr-alt, and its context in data-tr-context
// (the page's own, kurvano::WebPage, where none is named). Texts are set as
// text, never as markup.

import { caption } from './controls.mjs';
import { tr } from './i18n.mjs';

const PAGE = 'kurvano::WebPage';

const contextOf = (element) => element.closest('[data-tr-context]')?.dataset.trContext ?? PAGE;

export function applyTexts(root = document) {
  for (const element of root.querySelectorAll('[data-tr]')) {
    const args = element.dataset.trArg !== undefined ? [element.dataset.trArg] : [];
    element.textContent = tr(contextOf(element), element.dataset.tr, ...args);
  }
  for (const element of root.querySelectorAll('[data-tr-caption]')) {
    const c = caption(tr(contextOf(element), element.dataset.trCaption));
    element.replaceChildren(c.fragment);
    const owner = element.dataset.accelOwner === 'previous' ? element.previousElementSibling : element;
    if (owner) owner.dataset.accel = c.accel;
  }
  for (const [data, attribute] of [
    ['trTitle', 'title'],
    ['trAriaLabel', 'aria-label'],
    ['trAlt', 'alt'],
  ]) {
    const selector = `[data-${data.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`)}]`;
    for (const element of root.querySelectorAll(selector))
      element.setAttribute(attribute, tr(contextOf(element), element.dataset[data]));
  }
}
