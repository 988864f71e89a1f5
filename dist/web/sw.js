// Keeps one release of the game for visits without a network. The release name is made from the
// files' contents when the game is built, so a new release is a new worker: it fetches every file
// afresh into its own cache, then drops the caches of the releases before it. Until then the page
// keeps running on the files it started with, never a mix of two releases.
'use strict';
const release = 'void-magpie-@MAGPIE_RELEASE@';
// The installed app's large icons are left to the network: a first visit would fetch them for nothing.
const files = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'icon.png',
  'void-magpie.js', 'void-magpie.wasm', 'void-magpie.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(release)
    // Through the browser's own cache, so the files the first visit just fetched are only revalidated.
    .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'no-cache'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('void-magpie-') && name !== release)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// This release's copy first; anything else (or a file the cache lost) from the network. The page's
// address may carry a query (?renderer=...), which names the same page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(release)
    .then((cache) => cache.match(request, {ignoreSearch: request.mode === 'navigate'}))
    .then((kept) => kept || fetch(request)));
});
