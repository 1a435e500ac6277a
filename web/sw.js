// SPDX-License-Identifier: MIT
// The site's service worker: it keeps the site's own files, and nothing else, in a cache named after a hash of
// their contents, and serves them from there before the network, so that the site plays offline after one
// visit. A new release comes with a new cache name; its worker stores the release's files, takes over at once
// (the page then loads afresh, see register_worker.js) and deletes every other release's cache.
"use strict";

const Cache = "@SITE_CACHE@";
const Files = [@SITE_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Cache);
    // Past the HTTP cache, where a host that lets files be kept a while may still hold the last release's.
    await cache.addAll(Files.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== Cache) {
        await caches.delete(name);
      }
    }
    await self.clients.claim();
  })());
});

// The site is one page: any visit within the worker's scope is its page.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const kept = request.mode === "navigate"
      ? await cache.match(new URL("index.html", self.registration.scope).href)
      : await cache.match(request, { ignoreSearch: true });
    return kept ?? fetch(request);
  })());
});
