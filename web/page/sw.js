// The page's service worker: it keeps every file of the built folder in a
// cache of this build's version, so that the page opens and works with the
// network gone, and answers the page's requests from there. The build
// writes VERSION (a digest of the files) and FILES (the folder's files)
// above this text (web/pack/offline.mjs): a new build is a new worker,
// which the browser installs on the next visit; it takes over at once and
// removes the caches of earlier versions.

const CACHE_PREFIX = 'kurvano-';
const CACHE = `${CACHE_PREFIX}${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Past the browser's HTTP cache: a new version is never stored with
      // an old version's files.
      await cache.addAll(FILES.map((name) => new Request(name, { cache: 'reload' })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const key of await caches.keys())
        if (key.startsWith(CACHE_PREFIX) && key !== CACHE) await caches.delete(key);
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      // The page's address with a query of its own (?embed, say) is the
      // same page.
      const kept = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
      return kept ?? fetch(request);
    })(),
  );
});
