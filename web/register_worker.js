// SPDX-License-Identifier: MIT
// The site's page, installable and playable offline: registers the service worker (sw.js), which keeps the
// site's files. A new release's worker takes over as soon as it has stored its files; the page then loads
// afresh from it, so that it never mixes two releases' files, unless the player has started already: any
// press, key, click or edit, on a button too, since a reload would take away its answer. A started page keeps
// its release until the next visit.
"use strict";

if ("serviceWorker" in navigator) {
  const servedByAnEarlierWorker = navigator.serviceWorker.controller !== null;
  let started = false;
  const noteStart = () => {
    started = true;
  };
  for (const type of ["pointerdown", "keydown", "input", "change", "click"]) {
    document.addEventListener(type, noteStart, { capture: true });
  }
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (servedByAnEarlierWorker && !started) {
      location.reload();
    }
  });
  navigator.serviceWorker.register("sw.js");
}
