// The site's page, installable and playable offline: registers the service worker (sw.js), which keeps the
// site's files. A new release's worker takes over as soon as it has stored its files; the page then loads
// afresh from it, so that it never mixes two releases' files, unless a box has been edited already, when the
// new release waits for the next visit.
"use strict";

if ("serviceWorker" in navigator) {
  const servedByAnEarlierWorker = navigator.serviceWorker.controller !== null;
  let edited = false;
  const noteEdit = () => {
    edited = true;
  };
  document.addEventListener("input", noteEdit, { capture: true });
  document.addEventListener("change", noteEdit, { capture: true });
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (servedByAnEarlierWorker && !edited) {
      location.reload();
    }
  });
  navigator.serviceWorker.register("sw.js");
}
