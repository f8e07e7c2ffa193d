// The page offline: where the browser allows a service worker (a page over
// HTTPS, or on this computer's own address), the worker (sw.js) keeps the
// page's files, so that the page opens without the network and can be
// installed as an app. The single file and a page from a folder need none.

import { isPacked } from './packed.mjs';

export function setUpOffline() {
  if (isPacked() || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn('Kurvano!: the page cannot be kept for offline use:', error));
}
